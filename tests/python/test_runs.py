"""How runs are played: threads, interruption, progress, without pandas."""

import signal
import subprocess
import sys
import textwrap
import threading
import time

import numpy as np
import pandas as pd
import pytest

import pokomaru
from conftest import python_env


def test_threads_do_not_change_the_results():
    one = pokomaru.players(seed=77, players=150, days=3, threads=1, bankroll=20000)
    three = pokomaru.players(seed=77, players=150, days=3, threads=3, bankroll=20000)
    pd.testing.assert_frame_equal(one, three, check_exact=True)
    assert one.attrs == three.attrs
    pd.testing.assert_frame_equal(
        pokomaru.sweep(seed=4, days=300, kaiten=[24, 30], threads=1),
        pokomaru.sweep(seed=4, days=300, kaiten=[24, 30], threads=3), check_exact=True)


def test_runs_release_the_gil():
    # Two runs on Python threads at once: a run that held the GIL would keep
    # the other from even starting until it had finished.
    started = []
    results = {}

    def play(name):
        started.append((name, time.monotonic()))
        results[name] = pokomaru.border(seed=1, days=4000, threads=1)

    threads = [threading.Thread(target=play, args=(n,)) for n in ("a", "b")]
    begin = time.monotonic()
    for t in threads:
        t.start()
    ticks = 0
    while any(t.is_alive() for t in threads):
        ticks += 1  # this thread runs too
        time.sleep(0.01)
    elapsed = time.monotonic() - begin
    assert max(at for _, at in started) - begin < elapsed / 2
    assert ticks > 10
    pd.testing.assert_frame_equal(results["a"], results["b"], check_exact=True)


def test_bankroll_marks_the_first_day_at_or_below_it():
    one = pokomaru.players(seed=3, players=200, days=6, bankroll=20000)
    several = pokomaru.players(seed=3, players=200, days=6, bankroll=[20000, 60000.5])
    assert list(several.columns[-2:]) == ["ruin_day_20000", "ruin_day_60000.5"]
    assert (one["ruin_day"] == several["ruin_day_20000"]).all()
    for column, bankroll in (("ruin_day_20000", 20000), ("ruin_day_60000.5", 60000.5)):
        ruin = several[column]
        assert ruin.between(0, 6).all()
        assert (several.loc[ruin == 0, "balance"] >= -bankroll).all()
        assert {"bankroll": bankroll, "ruined": int((ruin > 0).sum()),
                "ruined_share": (ruin > 0).mean()} in several.attrs["summary"]["ruined_by_bankroll"]
    # A larger bankroll lasts at least as long.
    late = several["ruin_day_60000.5"]
    early = several["ruin_day_20000"]
    assert ((late == 0) | (late >= early)).all() and (early[late > 0] > 0).all()
    # The ruin day is the first day's end below it, as the day balances
    # of a single player (its bands) show.
    seed = next(s for s in range(100)
                if pokomaru.players(seed=s, players=1, days=6).balance[0] < 0)
    _, bands = pokomaru.players(seed=seed, players=1, days=6, bands=True)
    balances = bands["mean"]
    first = pokomaru.players(seed=seed, players=1, days=6, bankroll=-balances.min() - 0.5)
    assert first["ruin_day"][0] == balances.idxmin() + 1


INTERRUPTED = """
    import sys, time, pokomaru
    print("playing", flush=True)
    try:
        {call}
    except KeyboardInterrupt:
        print(time.monotonic(), flush=True)  # the clock the parent reads too
        sys.exit(3)
"""


@pytest.mark.parametrize("call", [
    "pokomaru.days(seed=1, days=pokomaru.MAX_DAYS)",
    "pokomaru.players(seed=1, players=1_000_000, days=1000, threads=2)",
    "pokomaru.border(seed=1, days=pokomaru.MAX_DAYS, threads=2)",
], ids=["days", "players", "border"])
def test_ctrl_c_stops_a_run_within_a_second(call):
    child = subprocess.Popen([sys.executable, "-c", textwrap.dedent(INTERRUPTED).format(call=call)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             env=python_env())
    assert child.stdout.readline() == "playing\n"
    time.sleep(0.5)
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    out, err = child.communicate(timeout=30)
    assert child.returncode == 3, err
    assert float(out) - sent < 1.0


def test_progress_bar_reaches_the_end(capsys):
    pytest.importorskip("tqdm")
    quiet = pokomaru.players(seed=2, players=40, days=2)
    shown = pokomaru.players(seed=2, players=40, days=2, progress=True)
    pd.testing.assert_frame_equal(quiet, shown, check_exact=True)
    assert "40/40" in capsys.readouterr().err


WITHOUT_PANDAS = """
    import sys
    sys.modules["pandas"] = None  # import pandas now fails
    import numpy as np, pokomaru
    players, bands = pokomaru.players(seed=8, players=50, days=3, bands=True)
    jackpots = pokomaru.jackpots(seed=8, days=5, type="cash")
    assert isinstance(players, pokomaru.Records) and players.attrs["summary"]["players"] == 50
    np.savez(sys.argv[1], players=players, bands=bands, jackpots=jackpots)
"""


def test_without_pandas_the_same_results_as_structured_arrays(tmp_path):
    saved = tmp_path / "results.npz"
    subprocess.run([sys.executable, "-c", textwrap.dedent(WITHOUT_PANDAS), saved], check=True,
                   env=python_env())
    arrays = np.load(saved)
    players, bands = pokomaru.players(seed=8, players=50, days=3, bands=True)
    expected = {"players": players, "bands": bands,
                "jackpots": pokomaru.jackpots(seed=8, days=5, type="cash")}
    for name, frame in expected.items():
        records = arrays[name]
        assert list(records.dtype.names) == list(frame.columns)
        for column in frame.columns:
            assert np.array_equal(records[column], frame[column].to_numpy().astype(
                records[column].dtype)), (name, column)
            assert records[column].dtype.kind == frame[column].dtype.kind or (
                frame[column].dtype == object and records[column].dtype.kind == "U")
