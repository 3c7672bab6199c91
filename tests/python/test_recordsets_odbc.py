"""ODBC recordsets from Python: ADODB.Recordset opens the same connection texts as the
brelmix host, an ODBC text through the driver manager and a SQLite path as before."""
import socket
import sqlite3
import subprocess

import pytest

import brelmix


def has_driver(name):
    try:
        out = subprocess.run(["odbcinst", "-q", "-d"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return False
    return f"[{name}]" in out.splitlines()


@pytest.fixture
def database(tmp_path):
    path = tmp_path / "ventas.db"
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE Ventas (Sucursal VARCHAR(20), Valor DOUBLE, Dia DATE)")
        db.executemany("INSERT INTO Ventas VALUES (?, ?, ?)",
                       [("Medellín", 1500.5, "2026-11-05"), ("Cali", 320.0, None)])
    return path


@pytest.mark.skipif(not has_driver("SQLite3"), reason="the SQLite3 ODBC driver is not installed")
def test_an_odbc_text_and_a_sqlite_path_open_side_by_side(database):
    import datetime
    by_odbc = brelmix.CreateObject("ADODB.Recordset")
    by_odbc.Open("SELECT Sucursal, Valor, Dia FROM Ventas ORDER BY Valor DESC", f"Driver={{SQLite3}};Database={database}")
    assert by_odbc.RecordCount == 2
    assert (by_odbc.Fields("sucursal").Value, by_odbc.Fields("Valor").Value, by_odbc.Fields("Dia").Value) == (
        "Medellín", 1500.5, datetime.datetime(2026, 11, 5))
    by_path = brelmix.CreateObject("ADODB.Recordset")
    by_path.Open("SELECT COUNT(*) AS n FROM Ventas", str(database))
    assert by_path.Fields("n").Value == 2
    with pytest.raises(brelmix.Error) as refused:
        by_path.Close()
        by_path.Open("DELETE FROM Ventas", f"Driver={{SQLite3}};Database={database}")
    assert refused.value.number == -2147217911


@pytest.mark.skipif(not has_driver("FreeTDS"), reason="the FreeTDS ODBC driver is not installed")
def test_a_server_engine_text_that_reaches_no_server_fails_without_its_password():
    with socket.socket() as s:  # a loopback port where nothing listens
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    rs = brelmix.CreateObject("ADODB.Recordset")
    with pytest.raises(brelmix.Error) as failed:
        rs.Open("SELECT 1", f"Provider=SQLOLEDB;server=127.0.0.1,{port};database=Contab;uid=sa;pwd=Cl4ve.Oculta")
    assert failed.value.number == -2147467259
    assert failed.value.source == "Recordset.Open"
    assert "No se pudo conectar con la base de datos" in failed.value.description
    assert "Cl4ve.Oculta" not in failed.value.description
