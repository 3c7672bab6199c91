"""Recordsets from Python: ADODB.Recordset opens SQLite databases read-only, its fields
convert like every other value, and clGraph takes it as a host application hands it."""
import sqlite3

import pytest

import brelmix
from conftest import failure_number


@pytest.fixture
def database(tmp_path):
    path = tmp_path / "ventas.db"
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE Ventas (Sucursal TEXT, Fecha TEXT, Valor REAL, Nota TEXT)")
        db.executemany("INSERT INTO Ventas VALUES (?, ?, ?, ?)",
                       [("Cali", "20261101", 1500.5, None), ("Bogotá", "20261102", 320.0, "caja")])
    return path


def test_rows_read_by_field_name(database):
    rs = brelmix.CreateObject("ADODB.Recordset")
    rs.Open("SELECT Sucursal, Valor, Nota FROM Ventas ORDER BY Fecha", f"Data Source={database}")
    assert rs.RecordCount == 2
    rows = []
    while not rs.EOF:
        rows.append((rs.Fields("Sucursal").Value, rs.Fields("valor").Value, rs.Fields("Nota").Value))
        rs.MoveNext()
    assert rows == [("Cali", 1500.5, None), ("Bogotá", 320.0, "caja")]
    rs.Close()


def test_writes_and_bad_statements_fail_with_their_numbers(database):
    before = database.read_bytes()
    rs = brelmix.CreateObject("ADODB.Recordset")
    with pytest.raises(brelmix.Error) as refused:
        rs.Open("DELETE FROM Ventas", str(database))
    assert refused.value.number == -2147217911
    with pytest.raises(brelmix.Error) as bad:
        rs.Open("SELECT * FROM NoExiste", str(database))
    assert "no such table: NoExiste" in bad.value.description
    assert database.read_bytes() == before
    rs.Open("SELECT Valor FROM Ventas", str(database))
    assert failure_number(lambda: rs.Fields("Falta").Value) == 3265


def test_a_chart_draws_from_a_python_recordset(database):
    rs = brelmix.CreateObject("ADODB.Recordset")
    rs.Open("SELECT Sucursal, SUM(Valor) AS Total FROM Ventas GROUP BY Sucursal ORDER BY Sucursal", str(database))
    chart = brelmix.clGraph()
    chart.IniciarGraficos(rs, "Ventas", "", "", "Sucursal", "Total", "BARRAS", False, False)
    assert chart.GraRsOpen
    chart.RSetGraTorta("Sucursal", "Total", "", "Total", False)
    assert chart.GraCargado and not chart.GraRsOpen
