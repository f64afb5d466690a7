import json
import os
import subprocess
import sys
from pathlib import Path

import pandas as pd
import pytest

POKOSIM = os.environ.get("POKOSIM", "pokosim")
SOURCE = Path(os.environ.get("POKOMARU_SOURCE", Path(__file__).parents[2]))


class Pokosim:
    """pokosim of the same build, its outputs read back as pokosim's users read them."""

    def __init__(self, folder):
        self.folder = folder

    def run(self, *args, check=True):
        return subprocess.run([POKOSIM, *map(str, args)], capture_output=True, text=True,
                              check=check)

    def csv(self, *args, files=()):
        """The records of `pokosim ARGS -f csv`, and the named files beside them."""
        paths = {name: self.folder / f"{name}.out" for name in files}
        extra = [x for name, path in paths.items() for x in (f"--{name}", path)]
        out = self.folder / "records.csv"
        self.run(*args, "-f", "csv", "-o", out, *extra)
        return read_csv(out), paths


def read_csv(path):
    # Only the round-trip reading gives back every bit of the shortest texts.
    return pd.read_csv(path, float_precision="round_trip", keep_default_na=False,
                       na_values=[""])


def summary_of(path):
    return json.loads(Path(path).read_text())


@pytest.fixture
def pokosim(tmp_path):
    return Pokosim(tmp_path)


def python_env():
    """The environment a child Python needs to import the module under test."""
    return dict(os.environ, PYTHONPATH=os.pathsep.join(p for p in sys.path if p))
