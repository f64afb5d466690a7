"""The example notebook, executed headless as a reader would run it."""

import json
import sys

import nbformat
from nbclient import NotebookClient

from conftest import SOURCE


def test_border_notebook_runs(tmp_path, monkeypatch):
    # A kernel of this very interpreter, whatever other kernels are installed.
    kernel_dir = tmp_path / "jupyter" / "kernels" / "pokomaru-test"
    kernel_dir.mkdir(parents=True)
    (kernel_dir / "kernel.json").write_text(json.dumps({
        "argv": [sys.executable, "-m", "ipykernel_launcher", "-f", "{connection_file}"],
        "display_name": "pokomaru test", "language": "python"}))
    monkeypatch.setenv("JUPYTER_PATH", str(tmp_path / "jupyter"))
    # The kernel's own inline backend, which puts the charts into the cells.
    monkeypatch.delenv("MPLBACKEND", raising=False)

    notebook = nbformat.read(SOURCE / "examples" / "border.ipynb", as_version=4)
    client = NotebookClient(notebook, timeout=240, kernel_name="pokomaru-test",
                            resources={"metadata": {"path": str(tmp_path)}})
    client.execute()  # a failing cell raises CellExecutionError
    outputs = [o for cell in notebook.cells if cell.cell_type == "code" for o in cell.outputs]
    assert sum("image/png" in o.get("data", {}) for o in outputs) == 2
