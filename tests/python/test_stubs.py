"""The type stubs made from the registry: mypy checks a script against them, and finds the
mistakes a user makes with the members' names and types."""
import os
import pathlib
import subprocess
import sys

import pytest

import brelmix

PACKAGE = pathlib.Path(brelmix.__file__).parent
GOOD = '''
import datetime
import decimal
import brelmix

f = brelmix.clFunc()
digit: int = f.DigitoNit("800123456")
select: str = f.qrySelect("*", "clientes", orden="nombre")
unit: decimal.Decimal = f.CalcVU(decimal.Decimal("10"), 3)
final: datetime.datetime = f.FecCalcFinal(datetime.date(2024, 1, 31), 1)
f.FunSeparador = ","
separator: str = f.FunSeparador
d = brelmix.Dictionary()
d.Add("k", 1)
value = d.Item["k"]
rs = brelmix.CreateObject("ADODB.Recordset")
recordset: brelmix.Recordset = brelmix.Recordset()
for record in recordset:
    name: str = next(iter(record))
rows: list[tuple[object, ...]] = recordset.rows()
try:
    d.Remove("x")
except brelmix.Error as e:
    number: int = e.number
'''

BAD = '''
import brelmix

f = brelmix.clFunc()
f.DigitoNit(800.5)
text: str = f.DigitoNit("800123456")
f.NoEsMiembro()
'''


def mypy(tmp_path, text):
    script = tmp_path / "ejemplo.py"
    script.write_text(text, encoding="utf-8")
    env = dict(os.environ, MYPYPATH=str(PACKAGE.parent))
    return subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                           "--cache-dir", os.devnull, str(script)],
                          capture_output=True, text=True, env=env, cwd=tmp_path)


def test_stubs_and_marker_lie_beside_the_module():
    assert (PACKAGE / "py.typed").exists()
    stubs = (PACKAGE / "__init__.pyi").read_text(encoding="utf-8")
    assert "class clFunc(Object):" in stubs
    assert "    def DigitoNit(self, nit: str) -> int: ..." in stubs
    assert "    def FecCalcFinal(self, fecha: datetime.date | datetime.time | str, meses: int) -> datetime.datetime: ..." in stubs


def test_a_script_type_checks_against_the_stubs(tmp_path):
    result = mypy(tmp_path, GOOD)
    assert result.returncode == 0, result.stdout + result.stderr


def test_mistakes_are_found(tmp_path):
    result = mypy(tmp_path, BAD)
    assert result.returncode == 1, result.stdout + result.stderr
    out = result.stdout
    assert 'Argument 1 to "DigitoNit" of "clFunc" has incompatible type "float"' in out
    assert 'Incompatible types in assignment (expression has type "int", variable has type "str")' in out
    assert '"clFunc" has no attribute "NoEsMiembro"' in out
