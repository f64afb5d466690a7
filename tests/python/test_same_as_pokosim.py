"""The module and pokosim, same seed and premises: the same numbers to the bit."""

import pandas as pd
import pytest

import pokomaru
from conftest import read_csv, summary_of

# Each machine type at its defaults, and with premises given as numbers, as
# choice codes and as the dialog's texts.
PREMISES = [
    ("cr", {}),
    ("cash", {}),
    ("cr", {"kakuritu": 315.5, "limiter": "無制限", "hakokisei": "５箱", "eigyo": 6, "kankin": 2.5}),
    ("cash", {"kakuritu": 199, "kaiten": "27.5", "giveup": "無制限", "timeservice": 1}),
]
IDS = ["cr", "cash", "cr-premises", "cash-premises"]
# Every run both ways: the event method's days are other days than the spin
# method's, and the module must play the same ones as pokosim.
METHODS = pytest.mark.parametrize("method", ["spin", "event"])


def options(type, premises):
    args = ["--type", type]
    for name, value in premises.items():
        args += [f"--{name}", value]
    return args


def assert_same(frame, csv):
    # A real figure that happens to be whole is written without a point, so
    # that the CSV reads it as an integer; the values are what must agree.
    pd.testing.assert_frame_equal(frame, csv, check_exact=True, check_dtype=False)


def assert_same_run(attrs, document):
    run = dict(document["run"])
    assert run.pop("program") == "pokosim"
    mine = dict(attrs["run"])
    assert mine.pop("program") == "pokomaru"
    assert mine == run


@METHODS
@pytest.mark.parametrize("type, premises", PREMISES, ids=IDS)
def test_days_and_jackpots(pokosim, type, premises, method):
    csv, files = pokosim.csv("-s", 42, "-d", 60, "--method", method, *options(type, premises),
                             files=["jackpots", "summary"])
    days = pokomaru.days(seed=42, days=60, method=method, type=type, **premises)
    assert_same(days, csv)
    assert (days.dtypes == "int64").all()  # whole figures as integers, as the CSV has them
    document = summary_of(files["summary"])
    assert days.attrs["summary"] == document["summary"]
    assert_same_run(days.attrs, document)
    assert days.attrs["run"]["method"] == method

    jackpots = pokomaru.jackpots(seed=42, days=60, method=method, type=type, **premises)
    assert len(jackpots) > 0
    assert_same(jackpots, read_csv(files["jackpots"]))


@METHODS
@pytest.mark.parametrize("type, premises", PREMISES, ids=IDS)
def test_players_with_bands(pokosim, type, premises, method):
    # A seed near the top: the players' seeds wrap around 2^64.
    seed = 2**64 - 100
    csv, files = pokosim.csv("-s", seed, "-p", 240, "-d", 4, "-t", 2, "--method", method,
                             *options(type, premises), files=["bands", "summary"])
    players, bands = pokomaru.players(seed=seed, players=240, days=4, threads=2, bands=True,
                                      method=method, type=type, **premises)
    assert_same(players, csv)
    # The seeds past 2^63 are unsigned, as the CSV reading makes them.
    assert players.seed.dtype == "uint64" and players.hours.dtype == "float64"
    assert_same(bands, read_csv(files["bands"]))
    document = summary_of(files["summary"])
    assert players.attrs["summary"] == document["summary"]
    assert_same_run(players.attrs, document)


def test_players_with_a_bankroll(pokosim):
    # pokosim's ruin and bankroll percentiles, beside the module's own ruin_day
    # column and ruined_by_bankroll list.
    csv, files = pokosim.csv("-s", 11, "-p", 300, "-d", 6, "--bankroll", 20000,
                             files=["summary"])
    players = pokomaru.players(seed=11, players=300, days=6, bankroll=20000)
    assert_same(players.drop(columns="ruin_day"), csv)
    document = summary_of(files["summary"])
    summary = dict(players.attrs["summary"])
    assert len(summary.pop("ruined_by_bankroll")) == 1
    assert summary == document["summary"]
    assert 0 < summary["ruin"] < 1
    assert_same_run(players.attrs, document)


@METHODS
@pytest.mark.parametrize("type, premises", PREMISES, ids=IDS)
def test_border(pokosim, type, premises, method):
    csv, files = pokosim.csv("border", "-s", 9, "-d", 700, "--cash-share", 0.4, "--method", method,
                             *options(type, premises), files=["summary"])
    border = pokomaru.border(seed=9, days=700, cash_share=0.4, method=method, type=type,
                             **premises)
    assert_same(border, csv)
    document = summary_of(files["summary"])
    assert border.attrs["summary"] == document["summary"]
    assert_same_run(border.attrs, document)
    closed = pokomaru.closed_form(cash_share=0.4, type=type, **premises)
    assert closed == document["summary"]["closed_form"]


@METHODS
@pytest.mark.parametrize("type, premises", PREMISES[:2], ids=IDS[:2])
@pytest.mark.parametrize("kaiten, kankin", [
    ("24:30:3", "2.5,4"),        # both swept: a border along kaiten per kankin
    (None, [2.5, 3.0, 3.57, 4]),  # along kankin
])
def test_sweep(pokosim, type, premises, kaiten, kankin, method):
    axes = []
    if kaiten is not None:
        axes += ["--kaiten", kaiten]
    if kankin is not None:
        axes += ["--kankin", ",".join(map(str, kankin)) if isinstance(kankin, list) else kankin]
    csv, files = pokosim.csv("sweep", "-s", 5, "-d", 300, "--method", method, *axes,
                             *options(type, premises), files=["summary"])
    sweep = pokomaru.sweep(seed=5, days=300, method=method, kaiten=kaiten, kankin=kankin,
                           type=type, **premises)
    assert_same(sweep, csv)
    document = summary_of(files["summary"])
    assert sweep.attrs["summary"] == document["summary"]
    assert_same_run(sweep.attrs, document)


def test_run_info_is_the_run_object(pokosim):
    result = pokosim.run("--print-config", "--type", "cash", "--limiter", "8", "--method", "event")
    assert 'limiter = "8"' in result.stdout and 'method = "event"' in result.stdout
    info = pokomaru.run_info(type="cash", limiter=8, method="event")
    assert info["type"] == "cash" and info["premises"]["limiter"] == 8
    assert info["method"] == "event" and pokomaru.run_info()["method"] == "spin"
    assert info["version"] == pokomaru.__version__
    assert "seed" not in info and "days" not in info
    # A string, as pokosim writes it: 64-bit seeds pass what a double holds.
    assert pokomaru.run_info(seed=3, days=9)["seed"] == "3"
