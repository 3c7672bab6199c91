"""Through the tests' class Pruebas.Sonda: each parameter type, by-reference parameters
returned after the result, and host objects."""
import datetime
from decimal import Decimal

import pytest

import brelmix
from conftest import failure_number


@pytest.fixture
def probe():
    return brelmix.Sonda()


@pytest.mark.parametrize("member, argument, expected", [
    ("Entero", 2.5, 2),  # halves to even
    ("Entero", 3.5, 4),
    ("Entero", True, -1),
    ("Entero", " 12 ", 12),
    ("Largo", Decimal("1.5"), 2),
    ("Doble", "1,234.5", 1234.5),
    ("Moneda", 1.23456, Decimal("1.2346")),
    ("Moneda", 7, Decimal("7.0000")),
    ("Fecha", "15/03/2024", datetime.datetime(2024, 3, 15)),
    ("Fecha", 45366.5, datetime.datetime(2024, 3, 15, 12, 0)),
    ("Logico", -1, True),
    ("Logico", 1, False),  # only -1 is the classic true
    ("Logico", "Verdadero", True),
    ("Texto", 1.5, "1.5"),
    ("Texto", datetime.date(2024, 3, 15), "15/03/2024"),
    ("Texto", brelmix.Empty, ""),
])
def test_arguments_convert_to_each_parameter_type(probe, member, argument, expected):
    result = getattr(probe, member)(argument)
    assert result == expected
    assert type(result) is type(expected)


@pytest.mark.parametrize("member, argument, number", [
    ("Entero", 40000, 6),
    ("Entero", "doce", 13),
    ("Largo", None, 94),
    ("Fecha", "31/02/2024", 13),
])
def test_arguments_that_do_not_convert(probe, member, argument, number):
    assert failure_number(lambda: getattr(probe, member)(argument)) == number


def test_by_reference_arguments_are_returned(probe):
    assert probe.Duplicar(21) == 42
    assert probe.Anexar("ab", "cd") == "abcd"
    assert probe.Vaciar("algo") is brelmix.Empty
    assert probe.Sumar(5, 3) == 8
    # An omitted optional by-reference argument is returned from its default.
    assert probe.Sumar() == 1
    assert probe.Sumar(paso=4) == 4


def test_a_function_returns_its_result_then_its_by_reference_arguments(probe):
    assert probe.Dividir(17, 5, 0, 0) == (True, 3, 2)
    assert probe.Dividir(17, 0, 9, 9) == (False, 9, 9)
    assert probe.Dividir(dividendo=7, divisor=2, cociente=0, resto=0) == (True, 3, 1)


def test_a_failure_after_writing_a_by_reference_argument_is_raised(probe):
    assert failure_number(lambda: probe.DuplicarYFallar(4)) == 5
    assert failure_number(lambda: probe.Falla()) == 11


def test_the_signature_shows_by_reference_parameters():
    assert "Sub Duplicar(ByRef n As Long)" in brelmix.Sonda.Duplicar.__doc__
    assert "Sonda (Pruebas.Sonda)" in brelmix.Sonda.__doc__


def test_properties_read_and_assigned(probe):
    assert probe.Nombre == "inicial"
    probe.nombre = "nuevo"
    assert probe.Nombre == "nuevo" and probe.Solo == 7
    with pytest.raises(AttributeError):
        probe.Solo = 8


def test_host_objects_by_name(probe):
    class Lista:
        def __init__(self):
            self.items = []
            self.ListCount = 0

        def AddItem(self, text):
            self.items.append(text)
            self.ListCount += 1

    lista = Lista()
    assert probe.Llenar(lista, 3) == 3
    assert lista.items == ["elemento 1", "elemento 2", "elemento 3"]
    assert probe.Variante(lista) is lista
    assert failure_number(lambda: probe.Llenar(brelmix.Nothing, 1)) == 91
