"""Threads: every thread of a Python program can use the library. The library's state is
per thread: each thread starts with its own copy of the interpreter's host settings (those
of brelmix.toolini), and sets its own message boxes and regional settings."""
import concurrent.futures
import os
import random
import sqlite3
import subprocess
import sys
from pathlib import Path

import pytest

import brelmix
from conftest import ScriptedBoxes

THREADS = 8
ROUNDS = 120  # about 25 calls a round: thousands of calls on each thread
BRANCHES = ["BOG", "MED", "CAL", "BAQ"]
EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


@pytest.fixture(scope="module")
def sales(tmp_path_factory):
    """The sample sales database: two years of daily sales in four branches."""
    path = tmp_path_factory.mktemp("ventas") / "ventas.db"
    with sqlite3.connect(path) as db:
        db.executescript((EXAMPLES / "data" / "ventas.sql").read_text(encoding="utf-8"))
    return str(path)


@pytest.fixture
def server_settings():
    """The interpreter's host settings name the server engine for the test's length."""
    brelmix.toolini.Inicializar({"MotorBaseDatos": 2, "FormatoFechaSql": 1})
    yield
    brelmix.toolini.Inicializar({"MotorBaseDatos": 1})


def on_new_thread(call, *args):
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        return pool.submit(call, *args).result()


def workload(seed, database):
    """One worker's calls, drawn from its seed, and what each returned."""
    boxes = ScriptedBoxes()
    previous = brelmix.set_message_box(boxes)
    brelmix.set_locale("comma" if seed % 2 else "point")
    try:
        return list(calls(seed, database, boxes))
    finally:
        brelmix.set_message_box(previous)
        brelmix.set_locale("system")


def calls(seed, database, boxes):
    draw = random.Random(seed)
    f = brelmix.clFunc()
    f.FecMotorDb = 1 + seed % 2
    words = brelmix.clNumLet()
    server = brelmix.CreateObject("Brelmix.clFunc")  # keeps the interpreter's engine
    for round_ in range(ROUNDS):
        # Dates with the context.
        month, year = draw.randint(1, 13), draw.randint(1990, 2039)
        f.FecFechas("??", "??", month, year, True, draw.random() < 0.5)
        yield f.FecInicial, f.FecFinal, f.FecRangoOk, f.FecFmtoMes, f.FecFmtoMesAnt
        yield (f.FecNombrePdo(draw.randint(1, 12), draw.randint(1, 5), draw.random() < 0.5),
               f.FecSumaMeses(f.FecFinal, draw.randint(-20, 20)), f.FecDiffDias(f.FecInicial, f.FecFinal, True))
        yield f.Fmto(f.FecInicial, 2), f.FecUltimoDia(f.FecInicial, month, year)

        # Amounts in words.
        words.NumeroALetras(round(draw.uniform(0, 99_999_999), 2))
        words.PesosYcentavos()
        yield words.nlLetras, words.nlPesos, words.nlCentavos

        # SQL builders with their stored criterion.
        f.QryAddWhere("Fecha", f.FecInicial, 2, 8, "AND", f.FecFinal, False, True)
        f.QryAddWhere("Sucursal", draw.choice(BRANCHES), 5, 1, "AND")
        f.QryAddWhere("Valor", draw.randint(0, 999) / 4, 4, 3, draw.choice(["AND", "OR"]))
        yield f.FunWhere, f.qrySelect("Sucursal, SUM(Valor) AS Total", "Ventas", f.FunWhere, "Sucursal", "Sucursal")
        yield f.qryActualizar("Ventas", "Valor = 0", f.FunWhere), f.qryEliminar("Ventas", f.FunWhere)

        # Validation told through the thread's scripted boxes.
        quantity = draw.randint(0, 1999) / 10
        yield f.ValorEnRango(quantity, "Cantidad", 0, 150, True)
        yield f.ValidarCampo(quantity if draw.random() < 0.7 else "x1", "Precio", 4, 2, 1, 100, True), f.FunMsgeError
        nit = "".join(draw.choice("0123456789") for _ in range(9))
        digit = f.DigitoNit(nit)
        boxes.answers.append(draw.choice([brelmix.vbYes, brelmix.vbNo]))
        yield nit, digit, f.DvNitCorrecto(nit, (digit + 1) % 10, True)
        yield f.ValidarEmail(draw.choice(["ventas@empresa.com.co", "ventas@@empresa"]))
        yield len(boxes.shown), boxes.shown[-1] if boxes.shown else None

        # A recordset every few rounds: one month of the sample database, by the criterion built.
        if round_ % 5 == 0:
            server.FecFechas("??", "??", draw.randint(1, 12), draw.choice([2025, 2026]), True, True)
            server.QryAddWhere("Fecha", server.FecInicial, 2, 8, "AND", server.FecFinal, False, True)
            server.QryAddWhere("Sucursal", draw.choice(BRANCHES), 5, 1, "AND")
            sql = server.qrySelect("COUNT(*) AS Ventas, SUM(Valor) AS Total", "Ventas", server.FunWhere)
            rs = brelmix.CreateObject("ADODB.Recordset")
            rs.Open(sql, database)
            total = rs.Fields("Total").Value
            words.NumeroALetras(total)
            yield sql, rs.Fields("Ventas").Value, total, words.nlLetras
            rs.Close()
    yield "boxes", len(boxes.shown)


def test_eight_threads_give_what_one_thread_gives(sales, server_settings):
    alone = [workload(seed, sales) for seed in range(THREADS)]
    with concurrent.futures.ThreadPoolExecutor(THREADS) as pool:
        together = list(pool.map(workload, range(THREADS), [sales] * THREADS))
    for seed in range(THREADS):
        assert len(together[seed]) == len(alone[seed])
        for i, (expected, got) in enumerate(zip(alone[seed], together[seed])):
            assert got == expected, f"thread {seed}, result {i}"

    # The runs did what they were meant to: each thread's engine showed in its literals (the
    # desktop engine quotes the date text, the server engine writes 'yyyymmdd' by the
    # interpreter's date format), boxes were answered, and the database gave whole months.
    assert "/" in alone[0][2][0] and "/" not in alone[1][2][0]
    assert all(run[-1][0] == "boxes" and run[-1][1] > ROUNDS // 2 for run in alone)
    months = [r for run in together for r in run
              if isinstance(r, tuple) and isinstance(r[0], str) and r[0].startswith("SELECT COUNT(*)")]
    assert len(months) == THREADS * ROUNDS // 5
    assert all("'20" in r[0] and r[1] in (28, 29, 30, 31) for r in months)


def test_the_pool_one_liner_prints_eight_fives():
    line = ('import brelmix, concurrent.futures as c; '
            'print(list(c.ThreadPoolExecutor(4).map(lambda s: brelmix.clFunc().DigitoNit(s), ["800123456"]*8)))')
    done = subprocess.run([sys.executable, "-c", line], capture_output=True, text=True, timeout=60,
                          env=dict(os.environ))
    assert done.returncode == 0, done.stderr
    assert done.stdout == "[5, 5, 5, 5, 5, 5, 5, 5]\n"


def test_threads_copy_the_interpreters_host_settings_when_they_start(server_settings):
    def engines():
        before = brelmix.clFunc().FecMotorDb
        brelmix.toolini.Inicializar({"MotorBaseDatos": 1})  # changes this thread's copy only
        return before, brelmix.clFunc().FecMotorDb

    assert on_new_thread(engines) == (2, 1)
    assert brelmix.clFunc().FecMotorDb == 2
    brelmix.toolini.Inicializar({"FormatoFechaSql": 3})
    assert on_new_thread(lambda: (brelmix.clFunc().FecMotorDb, brelmix.clFunc().FecFmtSql)) == (1, 3)


def test_boxes_and_regional_settings_are_set_in_each_thread(boxes):
    brelmix.set_locale("system")
    system = brelmix.clFunc().SimboloDecSistema()
    brelmix.set_locale("comma")

    def seen():
        return brelmix.message_box(), brelmix.clFunc().SimboloDecSistema()

    # A new thread has the console box and the process locale, whatever this one set.
    assert on_new_thread(seen) == (None, system)
    assert (brelmix.message_box(), brelmix.clFunc().SimboloDecSistema()) == (boxes, ",")

    # A pool sets them in each of its threads.
    worker_boxes = ScriptedBoxes()
    worker_boxes.answers = [brelmix.vbYes] * 4

    def setup():
        brelmix.set_message_box(worker_boxes)
        brelmix.set_locale("comma")

    with concurrent.futures.ThreadPoolExecutor(2, initializer=setup) as pool:
        answers = list(pool.map(lambda _: (brelmix.clFunc().DvNitCorrecto("800123456", 4, True),
                                           brelmix.clFunc().SimboloDecSistema()), range(4)))
    assert answers == [(True, ",")] * 4
    assert len(worker_boxes.shown) == 4 and not boxes.shown
