"""Refused arguments and the engine's overflow, as pokosim reports them."""

import re

import pytest

import pokomaru


@pytest.mark.parametrize("name, text", [
    ("kakuritu", "abc"),
    ("kakuritu", "0"),
    ("dedama", "-5"),
    ("limiter", "-1"),
    ("kankin", "1e40"),      # beyond the check's own number range
    ("eigyo", "9"),
    ("hakokisei", "８箱"),
    ("playjikan", "25"),
])
def test_refused_premise_has_the_checks_message_and_its_name(pokosim, name, text):
    refused = pokosim.run("-d", 1, f"--{name}", text, check=False)
    assert refused.returncode == 2
    message = refused.stderr.strip().removeprefix("pokosim: --")
    assert message.startswith(f"{name}: ")
    with pytest.raises(ValueError) as error:
        pokomaru.days(seed=1, days=1, **{name: text})
    assert str(error.value) == message
    # Every function checks the premises the same way.
    with pytest.raises(ValueError, match=re.escape(message)):
        pokomaru.closed_form(**{name: text})


def test_every_refused_premise_is_named():
    with pytest.raises(ValueError) as error:
        pokomaru.players(seed=1, players=2, days=1, kakuritu="x", kaiten="y")
    lines = str(error.value).splitlines()
    assert [line.split(":")[0] for line in lines] == ["kakuritu", "kaiten"]


def test_overflow_in_play_is_the_engines_text(pokosim):
    refused = pokosim.run("-s", 1, "-d", 1, "--kaiten", "1e-36", check=False)
    assert refused.stderr.strip() == "pokosim: オーバーフローしました。"
    for play in (lambda: pokomaru.days(seed=1, days=1, kaiten="1e-36"),
                 lambda: pokomaru.players(seed=1, players=4, days=1, threads=2, kaiten=1e-36),
                 lambda: pokomaru.border(seed=1, days=10, kaiten=1e-36)):
        with pytest.raises(OverflowError, match="^オーバーフローしました。$"):
            play()


@pytest.mark.parametrize("call, error, message", [
    (lambda: pokomaru.days(seed=1, days=0), ValueError,
     'days: needs a whole number from 1 to 16777216, not "0"'),
    (lambda: pokomaru.days(seed=-1, days=1), ValueError,
     'seed: needs a whole number from 0 to 18446744073709551615, not "-1"'),
    (lambda: pokomaru.days(seed=2**64, days=1), ValueError, "seed: needs a whole number"),
    (lambda: pokomaru.days(seed=1.5, days=1), TypeError, "seed: needs a whole number"),
    (lambda: pokomaru.days(seed=1, days=True), TypeError, "days: needs a whole number"),
    (lambda: pokomaru.players(seed=1, players=10_000_001), ValueError,
     "players: needs a whole number from 1 to 10000000"),
    (lambda: pokomaru.players(seed=1, players=2, threads=0), ValueError,
     "threads: needs a whole number from 1 to 1024"),
    (lambda: pokomaru.players(seed=1, players=100_000, days=6000, bands=True), ValueError,
     "bands: 100000 players x 6000 days is more than 536870912 balances (4 GiB) to hold"),
    (lambda: pokomaru.players(seed=1, players=2, bankroll=-5), ValueError,
     "bankroll: yen above 0, not -5"),
    (lambda: pokomaru.days(seed=1, days=1, type="pachislot"), ValueError,
     'type: is cr or cash, not "pachislot"'),
    # The method as pokosim's --method takes it, on every function that plays.
    (lambda: pokomaru.days(seed=1, days=1, method="events"), ValueError,
     'method: is spin or event, not "events"'),
    (lambda: pokomaru.jackpots(seed=1, days=1, method="Event"), ValueError,
     'method: is spin or event, not "Event"'),
    (lambda: pokomaru.players(seed=1, players=2, method=""), ValueError,
     'method: is spin or event, not ""'),
    (lambda: pokomaru.border(seed=1, days=1, method="jump"), ValueError,
     'method: is spin or event, not "jump"'),
    (lambda: pokomaru.sweep(seed=1, days=1, kaiten=20, method="jump"), ValueError,
     'method: is spin or event, not "jump"'),
    (lambda: pokomaru.run_info(method="jump"), ValueError, 'method: is spin or event, not "jump"'),
    (lambda: pokomaru.days(seed=1, days=1, method=None), TypeError,
     "method: needs a text, spin or event, not NoneType"),
    (lambda: pokomaru.days(seed=1, days=1, kakuritsu=300), TypeError,
     "unexpected keyword argument 'kakuritsu'"),
    (lambda: pokomaru.days(seed=1, days=1, kakuritu=[300]), TypeError,
     "kakuritu: needs a number or a text, not list"),
    (lambda: pokomaru.border(seed=1, days=1, cash_share=1.5), ValueError,
     "cash_share: '1.5' is not a share from 0 to 1"),
    (lambda: pokomaru.sweep(seed=1, days=1), ValueError, "sweep needs kaiten or kankin values"),
    (lambda: pokomaru.sweep(seed=1, days=1, kaiten="30:20:1"), ValueError,
     "kaiten: B must not be below A"),
    (lambda: pokomaru.sweep(seed=1, days=1, kankin=[2.5, float("nan")]), ValueError,
     "kankin: 'nan' is not a number"),
    (lambda: pokomaru.sweep(seed=1, days=1, kaiten=[20, 0]), ValueError,
     "sweep point kaiten 0, kankin 2.27: kaiten: "),
])
def test_bad_arguments(call, error, message):
    with pytest.raises(error, match="^" + re.escape(message)):
        call()
