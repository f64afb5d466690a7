"""The pachinko machine of pokomaru, played headless from Python.

The functions play the same engine as ``pokosim``, with the same seeds and
premises, and give the same numbers to the last bit: a table as a pandas
DataFrame (a NumPy structured array when pandas is missing), the run's
settings in ``result.attrs["run"]`` and pokosim's JSON summary in
``result.attrs["summary"]``.

Premises are keyword arguments named as pokosim's options, taking a number
or the premise dialog's text: ``kakuritu=338``, ``limiter="無制限"``,
``hakokisei="５箱"`` or its code ``hakokisei=4``; ``type="cash"`` chooses
the cash machine. A premise the check refuses raises ValueError with the
check's message after the argument's name; premises whose figures leave the
engine's float range in play raise OverflowError.

``method="event"`` plays days, players, border and sweep from jackpot to
jackpot, as ``pokosim --method event`` does: days with the spin method's
distribution, not its very days, many times faster.

Long runs release the GIL and play on threads; Ctrl-C stops them within a
second with KeyboardInterrupt, and ``progress=True`` shows a tqdm bar when
tqdm is installed.

>>> import pokomaru
>>> pokomaru.days(seed=42, days=3)
"""

from __future__ import annotations

import builtins
import inspect
import json
import math
import numbers
import secrets

import numpy as _np

from . import _core

try:
    import pandas as _pd
except ImportError:
    _pd = None

__version__ = _core.VERSION
__all__ = ["days", "players", "jackpots", "border", "sweep", "closed_form", "run_info",
           "Records", "PREMISES", "MAX_DAYS", "MAX_PLAYERS", "MAX_THREADS"]

#: The premises' argument names, in the premise dialog's order.
PREMISES = tuple(_core.PREMISES)
MAX_DAYS = _core.MAX_DAYS
MAX_PLAYERS = _core.MAX_PLAYERS
MAX_THREADS = _core.MAX_THREADS
_MAX_SEED = 2**64 - 1
_MAX_SWEEP_VALUES = 10000


class Records(_np.ndarray):
    """A structured array with the run's settings in ``attrs``, as a
    DataFrame has them; the results' form when pandas is not installed."""

    def __array_finalize__(self, obj):
        self.attrs = getattr(obj, "attrs", {})


# Arguments ------------------------------------------------------------------

def _whole(name, value, low, high):
    if isinstance(value, bool) or not isinstance(value, numbers.Integral):
        raise TypeError(f"{name}: needs a whole number, not {type(value).__name__}")
    value = int(value)
    if not low <= value <= high:
        raise ValueError(f'{name}: needs a whole number from {low} to {high}, not "{value}"')
    return value


def _seed(seed):
    # Without one, a seed of its own, kept in the run object to repeat the run.
    return secrets.randbits(64) if seed is None else _whole("seed", seed, 0, _MAX_SEED)


def _threads(threads):
    return 0 if threads is None else _whole("threads", threads, 1, MAX_THREADS)


def _text(name, value):
    """A number or a text as the text pokosim's option would hold."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise TypeError(f"{name}: needs a number or a text, not {type(value).__name__}")
    if isinstance(value, numbers.Integral):
        return str(int(value))
    return repr(float(value))  # the shortest text that reads back the same


def _premise_args(type, premises):
    if not isinstance(type, str):
        raise TypeError(f"type: needs a text, cr or cash, not {builtins.type(type).__name__}")
    texts = []
    for name, value in premises.items():
        if name not in PREMISES:
            raise TypeError(f"unexpected keyword argument '{name}'")
        if value is not None:
            texts.append((name, _text(name, value)))
    return type, texts


def _run_args(type, method, premises):
    """The machine type, the premises' texts and the method, as _core takes them."""
    if not isinstance(method, str):
        raise TypeError("method: needs a text, spin or event, not "
                        f"{builtins.type(method).__name__}")
    return (*_premise_args(type, premises), method)


def _axis(name, value):
    if value is None:
        return []
    if isinstance(value, str):
        return _core.axis_values(name, value)
    if isinstance(value, numbers.Real) and not isinstance(value, bool):
        value = [value]
    values = []
    for v in value:
        if isinstance(v, bool) or not isinstance(v, numbers.Real):
            raise TypeError(f"{name}: needs numbers, not {builtins.type(v).__name__}")
        if not math.isfinite(v):
            raise ValueError(f"{name}: '{v}' is not a number")
        values.append(float(v))
    if len(values) > _MAX_SWEEP_VALUES:
        raise ValueError(f"{name}: more than {_MAX_SWEEP_VALUES} values")
    return values


# Results --------------------------------------------------------------------

def _table(columns, run, summary=None):
    attrs = {"run": run}
    if summary is not None:
        attrs["summary"] = summary
    if _pd is not None:
        frame = _pd.DataFrame(columns)
        frame.attrs.update(attrs)
        return frame
    arrays = [_np.asarray(v, dtype=str) if isinstance(v, list) else v for v in columns.values()]
    rows = len(arrays[0]) if arrays else 0
    records = _np.empty(rows, dtype=[(name, a.dtype) for name, a in zip(columns, arrays)])
    for name, a in zip(columns, arrays):
        records[name] = a
    records = records.view(Records)
    records.attrs = attrs
    return records


def _play(call, progress, total, unit, *args):
    """call(*args, update) with a progress bar moved by update(done)."""
    bar = None
    if progress:
        try:
            from tqdm import tqdm
        except ImportError:
            pass
        else:
            bar = tqdm(total=total, unit=unit)
    update = None if bar is None else (lambda done: bar.update(done - bar.n))
    try:
        table, second, run, summary = call(*args, update)
        if bar is not None:
            bar.update(total - bar.n)
    finally:
        if bar is not None:
            bar.close()
    return table, second, json.loads(run), json.loads(summary) if summary else None


def _with_premises(function):
    """Shows the premises in help() and editors as keyword arguments."""
    signature = inspect.signature(function)
    kept = [p for p in signature.parameters.values() if p.kind is not p.VAR_KEYWORD]
    premises = [inspect.Parameter(name, inspect.Parameter.KEYWORD_ONLY, default=None)
                for name in PREMISES if name not in signature.parameters]
    function.__signature__ = signature.replace(parameters=kept + premises)
    return function


# The functions --------------------------------------------------------------

_PREMISE_DOC = """
    Premises, each a number or the premise dialog's text (None: the machine
    type's default): kakuritu, dedama, kakuhenritu, limiter, kaiten,
    playjikan, kankin, giveup, eigyo, timeservice, hakokisei; ``type`` is
    "cr" (default) or "cash".
"""


@_with_premises
def days(seed=None, days=30, *, method="spin", type="cr", progress=False, **premises):
    """One player's days, one row a day, as ``pokosim -f csv`` writes them.

    seed: 0 to 2**64 - 1; None takes one at random (``attrs["run"]["seed"]``,
        as pokosim writes it: a text).
    days: 1 to MAX_DAYS.
    method: "spin" plays every spin, the very days the window plays; "event"
        from jackpot to jackpot, days with the same distribution many times
        faster (``attrs["run"]["method"]`` names it).
    progress: a tqdm bar, when tqdm is installed.

    Columns day, spins, normal_spins, kakuhen_spins, jackpots, first_hits,
    max_hamari, max_renchan, end_time, exchanged, spent, balance,
    cash_spins, ball_spins. ``attrs["summary"]`` holds the cumulative totals.
    """
    seed = _seed(seed)
    count = _whole("days", days, 1, MAX_DAYS)
    table, _, run, summary = _play(_core.days, progress, count, "day",
                                   *_run_args(type, method, premises), seed, count, False)
    return _table(table, run, summary)


@_with_premises
def jackpots(seed=None, days=30, *, method="spin", type="cr", progress=False, **premises):
    """Every jackpot of one player's days, as ``pokosim --jackpots`` writes them.

    Columns day, number, time ("HH:MM"), spins, symbol (a text), kakuhen,
    seconds (the time in seconds since 9:00), first_hit, chain (the day's
    first hits to this one), in_chain (1 for the first hit), mode ("normal",
    "確変" or "時短": the play it was drawn in). The same player as days()
    with the same seed, premises and method; under the event method the
    jackpots are still every one, since they are its events.
    """
    seed = _seed(seed)
    count = _whole("days", days, 1, MAX_DAYS)
    _, table, run, _ = _play(_core.days, progress, count, "day",
                             *_run_args(type, method, premises), seed, count, True)
    return _table(table, run)


@_with_premises
def players(seed=None, players=1000, days=30, *, method="spin", threads=None, bankroll=None,
            bands=False, type="cr", progress=False, **premises):
    """Independent players, player i seeded with seed + i, one row each, as
    ``pokosim -p N -f csv`` writes them.

    players: 1 to MAX_PLAYERS; days: each player's days.
    method: "spin" or "event", as for days().
    threads: 1 to MAX_THREADS, None for every core; the results are the
        same for any number.
    bankroll: yen, or a sequence of amounts; adds the column ruin_day (for
        several, ruin_day_<yen> each), the first day whose end found the
        player's balance below -bankroll (0: never), and to
        ``attrs["summary"]["ruined_by_bankroll"]`` a {bankroll, ruined, ruined_share}
        for each amount.
    bands: also return, for every day, the mean and the 5/25/50/75/95
        percentiles of the players' balance to that day's end, as
        ``pokosim --bands`` writes them: the result is then (players, bands).

    Columns player, seed, balance, hours, per_hour (not rounded), first_hits,
    jackpots, min_balance (the lowest balance at a day's end, 0 when never
    below nothing) and min_day (the day it was first reached).
    ``attrs["summary"]`` holds pokosim's players' summary: with it the
    bankroll a player needs never to run out at the 50/90/95/99th
    percentiles, and with a single bankroll the share of players ruined
    (ruin, ruin_lo, ruin_hi) as ``pokosim --bankroll`` gives it.
    """
    seed = _seed(seed)
    count = _whole("players", players, 1, MAX_PLAYERS)
    day_count = _whole("days", days, 1, MAX_DAYS)
    bankrolls = []
    if bankroll is not None:
        amounts = [bankroll] if isinstance(bankroll, numbers.Real) else list(bankroll)
        for amount in amounts:
            if isinstance(amount, bool) or not isinstance(amount, numbers.Real):
                raise TypeError(f"bankroll: needs yen, not {builtins.type(amount).__name__}")
            bankrolls.append(float(amount))
    table, band_table, run, summary = _play(
        _core.players, progress, count, "player", *_run_args(type, method, premises), seed, count,
        day_count, _threads(threads), bool(bands), bankrolls)
    result = _table(table, run, summary)
    if bands:
        return result, _table(band_table, run)
    return result


@_with_premises
def border(seed=None, days=64000, *, method="spin", cash_share=None, threads=None, type="cr",
           progress=False, **premises):
    """The border and the expected value: the closed form beside the same
    figures simulated over independent days (day d seeded with seed + d), as
    ``pokosim border -f csv`` writes them.

    method: "spin" or "event", as for days().
    cash_share: 0 to 1; also border_mixed, the border when that share of the
        paid spins is paid in yen.

    Columns figure, closed_form, simulated, simulated_lo, simulated_hi (95 %
    interval); NaN where a figure has none. ``attrs["summary"]`` holds
    pokosim's JSON summary, {"closed_form": ..., "simulated": ...}.
    """
    seed = _seed(seed)
    count = _whole("days", days, 1, MAX_DAYS)
    share = None if cash_share is None else _text("cash_share", cash_share)
    table, _, run, summary = _play(_core.border, progress, count, "day",
                                   *_run_args(type, method, premises), seed, count,
                                   _threads(threads), share)
    return _table(table, run, summary)


@_with_premises
def sweep(seed=None, days=64000, *, method="spin", kaiten=None, kankin=None, threads=None,
          type="cr", progress=False, **premises):
    """The day balance and the hourly figure with 95 % intervals at every
    point of a grid, every point playing the same days, as ``pokosim sweep
    -f csv`` writes them.

    method: "spin" or "event", as for days().
    kaiten, kankin: the values to sweep, a number, a sequence, or pokosim's
        text ("20:36:2" for A:B:STEP, "2.5,3,3.57" for a list); at least
        one of them.

    Columns kaiten, kankin, yen_per_spin, balls_per_spin,
    effective_kaiten_cash, effective_kaiten_balls, balance_per_day(_lo, _hi),
    per_hour(_lo, _hi); ``attrs["summary"]["borders"]`` holds where the day
    balance crosses zero, along kaiten also over the effective rate
    (border_effective(_lo, _hi)) and the kaiten the sign changes between
    (step_lo, step_hi).
    """
    seed = _seed(seed)
    count = _whole("days", days, 1, MAX_DAYS)
    kaiten_values = _axis("kaiten", kaiten)
    kankin_values = _axis("kankin", kankin)
    points = max(len(kaiten_values), 1) * max(len(kankin_values), 1)
    table, _, run, summary = _play(_core.sweep, progress, count * points, "day",
                                   *_run_args(type, method, premises), seed, count,
                                   _threads(threads), kaiten_values, kankin_values)
    return _table(table, run, summary)


@_with_premises
def closed_form(*, cash_share=None, type="cr", **premises):
    """The border's closed form as a dict, named as in ``pokosim border``'s
    summary: spins_per_first_hit, kakuhen_chance, run_jackpot_chance,
    jackpots_per_first_hit, balls_per_first_hit, border_4yen, border_cash
    (border_mixed with cash_share), yen_per_spin, balls_per_spin,
    spins_per_1000yen_cash, spins_per_1000yen_balls.
    """
    share = None if cash_share is None else _text("cash_share", cash_share)
    return json.loads(_core.closed_form(*_premise_args(type, premises), share))


@_with_premises
def run_info(*, seed=None, days=None, method="spin", type="cr", **premises):
    """The run object of pokosim's JSON for these premises: the program, its
    version, the machine type and every premise as it is played (choices by
    their code) and the method; seed and days when given."""
    seed = None if seed is None else _whole("seed", seed, 0, _MAX_SEED)
    days = None if days is None else _whole("days", days, 1, MAX_DAYS)
    return json.loads(_core.run_info(*_run_args(type, method, premises), seed, days))


for _function in (days, jackpots, players, border, sweep, closed_form, run_info):
    _function.__doc__ += _PREMISE_DOC
del _function
