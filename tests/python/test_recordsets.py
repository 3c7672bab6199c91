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


def test_records_by_iteration_rows_and_field_names(database):
    rs = brelmix.CreateObject("ADODB.Recordset")
    rs.Open("SELECT Sucursal, Valor, Nota FROM Ventas ORDER BY Fecha", str(database))
    assert rs.field_names() == ["Sucursal", "Valor", "Nota"]
    assert [record for record in rs] == [{"Sucursal": "Cali", "Valor": 1500.5, "Nota": None},
                                         {"Sucursal": "Bogotá", "Valor": 320.0, "Nota": "caja"}]
    assert rs.EOF
    # From the first record again, whatever the position.
    assert rs.rows() == [("Cali", 1500.5, None), ("Bogotá", 320.0, "caja")]
    rs.MoveFirst()
    assert (rs["sucursal"], rs[1], rs["Nota"]) == ("Cali", 1500.5, None)
    assert failure_number(lambda: rs["Falta"]) == 3265
    for _ in rs:
        break
    assert rs["Sucursal"] == "Cali"  # a loop left early stays on its record
    rs.Close()
    assert failure_number(rs.rows) == 3704
    assert failure_number(lambda: list(rs)) == 3704


def test_an_empty_recordset_gives_no_records(database):
    rs = brelmix.CreateObject("ADODB.Recordset")
    rs.Open("SELECT Sucursal FROM Ventas WHERE Valor < 0", str(database))
    assert (list(rs), rs.rows(), rs.field_names()) == ([], [], ["Sucursal"])
    assert failure_number(lambda: rs["Sucursal"]) == 3021

