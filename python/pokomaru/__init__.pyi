from typing import Any, Literal, Sequence, overload

import numpy as np
import pandas as pd

__version__: str
PREMISES: tuple[str, ...]
MAX_DAYS: int
MAX_PLAYERS: int
MAX_THREADS: int

class Records(np.ndarray):
    attrs: dict[str, Any]

# A premise: a number or the premise dialog's text; None for the default.
Premise = float | str | None
Table = pd.DataFrame | Records
Axis = float | Sequence[float] | str | None
Method = Literal["spin", "event"]

def days(seed: int | None = ..., days: int = ..., *, method: Method = ...,
         type: Literal["cr", "cash"] = ...,
         progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
         kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
         playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
         eigyo: Premise = ..., timeservice: Premise = ..., hakokisei: Premise = ...) -> Table: ...

def jackpots(seed: int | None = ..., days: int = ..., *, method: Method = ...,
             type: Literal["cr", "cash"] = ...,
             progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
             kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
             playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
             eigyo: Premise = ..., timeservice: Premise = ...,
             hakokisei: Premise = ...) -> Table: ...

@overload
def players(seed: int | None = ..., players: int = ..., days: int = ..., *,
            method: Method = ..., threads: int | None = ...,
            bankroll: float | Sequence[float] | None = ...,
            bands: Literal[False] = ..., type: Literal["cr", "cash"] = ...,
            progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
            kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
            playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
            eigyo: Premise = ..., timeservice: Premise = ...,
            hakokisei: Premise = ...) -> Table: ...
@overload
def players(seed: int | None = ..., players: int = ..., days: int = ..., *,
            method: Method = ..., threads: int | None = ...,
            bankroll: float | Sequence[float] | None = ...,
            bands: Literal[True], type: Literal["cr", "cash"] = ...,
            progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
            kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
            playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
            eigyo: Premise = ..., timeservice: Premise = ...,
            hakokisei: Premise = ...) -> tuple[Table, Table]: ...

def border(seed: int | None = ..., days: int = ..., *, method: Method = ...,
           cash_share: float | str | None = ...,
           threads: int | None = ..., type: Literal["cr", "cash"] = ...,
           progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
           kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
           playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
           eigyo: Premise = ..., timeservice: Premise = ...,
           hakokisei: Premise = ...) -> Table: ...

def sweep(seed: int | None = ..., days: int = ..., *, method: Method = ...,
          kaiten: Axis = ..., kankin: Axis = ...,
          threads: int | None = ..., type: Literal["cr", "cash"] = ...,
          progress: bool = ..., kakuritu: Premise = ..., dedama: Premise = ...,
          kakuhenritu: Premise = ..., limiter: Premise = ..., playjikan: Premise = ...,
          giveup: Premise = ..., eigyo: Premise = ..., timeservice: Premise = ...,
          hakokisei: Premise = ...) -> Table: ...

def closed_form(*, cash_share: float | str | None = ..., type: Literal["cr", "cash"] = ...,
                kakuritu: Premise = ..., dedama: Premise = ..., kakuhenritu: Premise = ...,
                limiter: Premise = ..., kaiten: Premise = ..., playjikan: Premise = ...,
                kankin: Premise = ..., giveup: Premise = ..., eigyo: Premise = ...,
                timeservice: Premise = ..., hakokisei: Premise = ...) -> dict[str, float]: ...

def run_info(*, seed: int | None = ..., days: int | None = ..., method: Method = ...,
             type: Literal["cr", "cash"] = ..., kakuritu: Premise = ..., dedama: Premise = ...,
             kakuhenritu: Premise = ..., limiter: Premise = ..., kaiten: Premise = ...,
             playjikan: Premise = ..., kankin: Premise = ..., giveup: Premise = ...,
             eigyo: Premise = ..., timeservice: Premise = ...,
             hakokisei: Premise = ...) -> dict[str, Any]: ...
