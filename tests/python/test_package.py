"""The package as editors and installers see it."""

import ast
import inspect
import os
import subprocess
import sys

import pytest

import pokomaru
from conftest import SOURCE


def stub_signatures():
    tree = ast.parse((SOURCE / "python" / "pokomaru" / "__init__.pyi").read_text())
    stubs = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef) and node.name not in stubs:  # first overload
            a = node.args
            stubs[node.name] = [p.arg for p in a.posonlyargs + a.args + a.kwonlyargs]
    return stubs


def test_stubs_name_every_parameter_in_order():
    stubs = stub_signatures()
    assert sorted(stubs) == sorted(f for f in pokomaru.__all__
                                   if callable(getattr(pokomaru, f)) and f != "Records")
    for name, parameters in stubs.items():
        assert list(inspect.signature(getattr(pokomaru, name)).parameters) == parameters, name


@pytest.mark.skipif("POKOMARU_BUILD" not in os.environ, reason="needs the build folder")
def test_installed_package_runs(tmp_path):
    subprocess.run([os.environ.get("CMAKE", "cmake"), "--install", os.environ["POKOMARU_BUILD"],
                    "--component", "python", "--prefix", tmp_path],
                   check=True, capture_output=True)
    site = tmp_path / "lib" / "python3" / "dist-packages"
    shown = subprocess.run(
        [sys.executable, "-c", "import pokomaru; print(pokomaru.__file__); "
                               "print(pokomaru.days(seed=42, days=3))"],
        env=dict(os.environ, PYTHONPATH=str(site)), cwd=tmp_path, capture_output=True,
        text=True, check=True).stdout.splitlines()
    assert shown[0] == str(site / "pokomaru" / "__init__.py")
    assert "[3 rows x 14 columns]" in shown
