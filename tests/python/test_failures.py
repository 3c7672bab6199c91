"""Failures of the library raised as brelmix.Error with the classic number and the
Spanish description."""
import pytest

import brelmix
from conftest import failure_number


def test_an_error_carries_number_description_and_source():
    d = brelmix.Dictionary()
    d.Add("k", 1)
    with pytest.raises(brelmix.Error) as raised:
        d.Add("k", 2)
    e = raised.value
    assert isinstance(e, Exception)
    assert (e.number, e.description, e.source) == (
        457, "Esta clave ya está asociada a un elemento de esta colección", "Dictionary.Add")
    assert str(e) == "error 457: Esta clave ya está asociada a un elemento de esta colección"
    assert d.Item("k") == 1


@pytest.mark.parametrize("call, number", [
    (lambda f: f.DigitoNit(), 450),  # wrong number of arguments
    (lambda f: f.DigitoNit("1", "2"), 450),
    (lambda f: f.FecCalcFinal("31/02/2024", 1), 13),  # type mismatch
    (lambda f: f.FecCalcFinal("31/01/2024", 3_000_000_000), 6),  # overflow
    (lambda f: f.DigitoNit(None), 94),  # invalid use of Null
    (lambda f: brelmix.Dictionary().Remove("no está"), 32811),
    (lambda f: brelmix.CallByName(f, "DigitoNit", 3), 5),  # no such call type
])
def test_failures_reach_python_with_their_numbers(func, call, number):
    assert failure_number(lambda: call(func)) == number


def test_classic_descriptions_are_spanish(func):
    with pytest.raises(brelmix.Error, match="^error 450: Número de argumentos incorrecto"):
        func.DigitoNit()
    with pytest.raises(brelmix.Error, match=r"^error 13: No coinciden los tipos \(argument 1 \(fecha\) of clFunc.FecCalcFinal\)$"):
        func.FecCalcFinal("31/02/2024", 1)


@pytest.mark.parametrize("call, number, builtin", [
    (lambda f: f.FecCalcFinal("31/01/2024", "x"), 13, TypeError),
    (lambda f: brelmix.CallByName(f, "DigitoNit", 3), 5, ValueError),
    (lambda f: f.FecCalcFinal("31/01/2024", 3_000_000_000), 6, OverflowError),
])
def test_failures_are_also_the_matching_builtin_exceptions(func, call, number, builtin):
    with pytest.raises(builtin) as raised:
        call(func)
    assert isinstance(raised.value, brelmix.Error)
    assert raised.value.number == number


def test_failures_name_the_member_and_the_argument_that_failed(func):
    with pytest.raises(TypeError) as raised:
        func.FecCalcFinal("31/01/2024", "x")
    e = raised.value
    assert e.source == "clFunc.FecCalcFinal"
    assert e.detail.startswith("argument 2 (")
    assert str(e).startswith("error 13: No coinciden los tipos (argument 2 (")
    with pytest.raises(brelmix.Error, match=r"\(clFunc.DigitoNit takes 1 argument, 0 given\)$"):
        func.DigitoNit()
    # The exception classes stay raisable from Python code, with their number.
    assert issubclass(brelmix.FileNotFound, FileNotFoundError)
    assert issubclass(brelmix.DivisionByZero, ZeroDivisionError)
    assert issubclass(brelmix.SubscriptOutOfRange, IndexError)
    assert str(brelmix.FileNotFound(53, "No se ha encontrado el archivo", "clFile.FilOpen")) == (
        "error 53: No se ha encontrado el archivo")
