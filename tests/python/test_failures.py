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
        457, "Esta clave ya está asociada a un elemento de esta colección", "Brelmix")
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
    with pytest.raises(brelmix.Error, match="^error 13: No coinciden los tipos$"):
        func.FecCalcFinal("31/02/2024", 1)
