"""Failures of the library raised as brelmix.Error with the classic number and the
Spanish description."""
import decimal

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
    (lambda f: f.FecCalcFinal("31/02/2024", 1), 13),  # type mismatch
    (lambda f: f.FecCalcFinal("31/01/2024", 3_000_000_000), 6),  # overflow
    (lambda f: f.DigitoNit(None), 94),  # invalid use of Null
    (lambda f: brelmix.Dictionary().Remove("no está"), 32811),
    (lambda f: brelmix.CallByName(f, "DigitoNit", 3), 5),  # no such call type
])
def test_failures_reach_python_with_their_numbers(func, call, number):
    assert failure_number(lambda: call(func)) == number


def test_classic_descriptions_are_spanish(func):
    with pytest.raises(brelmix.Error, match="^error 13: No coinciden los tipos"):
        func.FecCalcFinal("31/02/2024", 1)
    with pytest.raises(brelmix.Error, match="^error 6: Desbordamiento"):
        func.FecCalcFinal("31/01/2024", 3_000_000_000)


@pytest.mark.parametrize("call, message", [
    (lambda f: f.DigitoNit(), r"^DigitoNit\(\) missing required argument 'nit'$"),
    (lambda f: f.DigitoNit("1", "2"), r"^DigitoNit\(\) takes 1 argument \(nit\) but 2 were given$"),
    (lambda f: f.qrySelect("*", "t", foo=1), r"^qrySelect\(\) got an unexpected keyword argument 'foo'$"),
    (lambda f: f.qrySelect("*", "t", tabla="u"), r"^qrySelect\(\) got multiple values for argument 'tabla'$"),
    (lambda f: f.qrySelect(tabla="t"), r"^qrySelect\(\) missing required argument 'campos'$"),
    (lambda f: f.DigitoNit(["800123456"]), r"^DigitoNit\(\) argument 'nit' must be str, not list$"),
    (lambda f: f.FecCalcFinal("31/01/2024", b"1"), r"^FecCalcFinal\(\) argument '\w+' must be int, not bytes$"),
    (lambda f: f.CalcVU(object(), 3), r"^CalcVU\(\) argument '\w+' must be decimal.Decimal, not object$"),
    (lambda f: brelmix.clFunc.DigitoNit(brelmix.Dictionary(), "1"), r"doesn't apply to a 'Dictionary' object"),
    (lambda f: brelmix.clFunc.DigitoNit(), r"needs an argument"),
])
def test_mistakes_of_the_call_name_the_parameter(func, call, message):
    with pytest.raises(TypeError, match=message):
        call(func)
    assert func.DigitoNit("800123456") == 5  # the object is unharmed


@pytest.mark.parametrize("call, number, parameter", [
    (lambda f: f.FecCalcFinal("31/02/2024", 1), 13, "FecCalcFinal"),
    (lambda f: f.FecCalcFinal("31/01/2024", 3_000_000_000), 6, "FecCalcFinal"),
    (lambda f: f.DigitoNit(None), 94, "'nit' of DigitoNit()"),
    (lambda f: f.CalcVU("diez", 3), 13, "CalcVU()"),
])
def test_values_that_do_not_convert_are_noted_with_their_parameter(func, call, number, parameter):
    with pytest.raises(brelmix.Error) as raised:
        call(func)
    assert raised.value.number == number
    notes = getattr(raised.value, "__notes__", [])
    assert len(notes) == 1 and notes[0].startswith("argument '") and parameter in notes[0]


@pytest.mark.parametrize("value", [decimal.Decimal("1e30"), 1e30], ids=["decimal", "float"])
def test_a_value_beyond_currency_names_the_member_and_the_argument(func, value):
    with pytest.raises(OverflowError) as raised:
        func.CalcVU(value, 3)
    e = raised.value
    assert (e.number, e.source, e.detail) == (6, "clFunc.CalcVU", "argument 1 (valor) of clFunc.CalcVU")
    assert e.__notes__ == ["argument 'valor' of CalcVU()"]


def test_an_assigned_value_that_does_not_convert_names_the_property():
    bar = brelmix.clBarPgs()
    with pytest.raises(TypeError) as raised:
        bar.BarValor = "diez"
    e = raised.value
    assert (e.number, e.source, e.detail) == (13, "clBarPgs.BarValor", "argument 1 (valor) of clBarPgs.BarValor")
    assert e.__notes__ == ["argument 'valor' of BarValor()"]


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
    # The exception classes stay raisable from Python code, with their number.
    assert issubclass(brelmix.FileNotFound, FileNotFoundError)
    assert issubclass(brelmix.DivisionByZero, ZeroDivisionError)
    assert issubclass(brelmix.SubscriptOutOfRange, IndexError)
    assert str(brelmix.FileNotFound(53, "No se ha encontrado el archivo", "clFile.FilOpen")) == (
        "error 53: No se ha encontrado el archivo")
