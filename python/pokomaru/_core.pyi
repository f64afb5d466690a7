# The extension module under the package pokomaru; use the package's functions.
from typing import Any, Callable

VERSION: str
MAX_DAYS: int
MAX_PLAYERS: int
MAX_THREADS: int
PREMISES: tuple[str, ...]

Texts = list[tuple[str, str]]
Columns = dict[str, Any]
Progress = Callable[[int], None] | None
Out = tuple[Columns, Columns, str, str]

def run_info(type: str, texts: Texts, method: str, seed: int | None, days: int | None) -> str: ...
def days(type: str, texts: Texts, method: str, seed: int, days: int, jackpots: bool,
         progress: Progress) -> Out: ...
def players(type: str, texts: Texts, method: str, seed: int, players: int, days: int,
            threads: int, bands: bool, bankrolls: list[float], progress: Progress) -> Out: ...
def closed_form(type: str, texts: Texts, cash_share: str | None) -> str: ...
def border(type: str, texts: Texts, method: str, seed: int, days: int, threads: int,
           cash_share: str | None, progress: Progress) -> Out: ...
def axis_values(name: str, text: str) -> list[float]: ...
def sweep(type: str, texts: Texts, method: str, seed: int, days: int, threads: int,
          kaiten: list[float], kankin: list[float], progress: Progress) -> Out: ...
