"""Python values into the library's values and back, by the classic rules."""
import datetime
import decimal
from decimal import Decimal

import pytest

import brelmix
from conftest import failure_number


def round_trip(value):
    """The value stored in a Scripting.Dictionary (a Variant) and read back."""
    d = brelmix.Dictionary()
    d.Add("k", value)
    return d.Item("k")


@pytest.mark.parametrize("value, expected", [
    (None, None),
    (brelmix.Empty, brelmix.Empty),
    (brelmix.Nothing, brelmix.Nothing),
    (True, True),
    (False, False),
    (-32768, -32768),
    (40000, 40000),
    (3_000_000_000, 3e9),  # beyond a Long: a Double
    (1.5, 1.5),
    ("año ñandú €", "año ñandú €"),
    ("", ""),
    ("\U0001F600", "\U0001F600"),
    ("\ud800x", "\ud800x"),  # an unpaired surrogate passes unchanged
    (Decimal("12.5"), Decimal("12.5000")),
    (Decimal("1.23455"), Decimal("1.2346")),  # nearest ten-thousandth, halves to even
    (Decimal("1.23465"), Decimal("1.2346")),
    (Decimal("-922337203685477.5808"), Decimal("-922337203685477.5808")),
    (Decimal("1.5E+3"), Decimal("1500.0000")),
    (Decimal("-0.00005"), Decimal("0.0000")),
    (Decimal("1234.567850000000000000000000000001"), Decimal("1234.5679")),  # more digits than the context
    (datetime.date(2024, 2, 29), datetime.datetime(2024, 2, 29)),  # a Date is always a datetime
    (datetime.datetime(2024, 3, 15, 14, 30, 5, 999999), datetime.datetime(2024, 3, 15, 14, 30, 5)),
    (datetime.datetime(1899, 12, 29, 6, 0), datetime.datetime(1899, 12, 29, 6, 0)),
    (datetime.time(8, 15), datetime.datetime(1899, 12, 30, 8, 15)),
])
def test_values_round_trip_as_variants(value, expected):
    back = round_trip(value)
    assert back == expected
    assert type(back) is type(expected)


def test_a_decimal_is_read_exactly_whatever_the_context_or_subclass():
    class Shown(Decimal):
        def __str__(self):
            return "otro"

    with decimal.localcontext() as context:
        context.prec = 3
        context.capitals = 0
        assert round_trip(Decimal("1234.56785")) == Decimal("1234.5678")
        assert round_trip(Decimal("12E+3")) == Decimal("12000")
    assert round_trip(Shown("7.25")) == Decimal("7.25")


def test_a_dict_becomes_a_scripting_dictionary():
    inner = round_trip({"uno": 1, 2: "dos"})
    assert type(inner) is brelmix.Dictionary
    assert (inner.Count, inner.Item("uno"), inner.Item(2)) == (2, 1, "dos")


@pytest.mark.parametrize("value", [
    Decimal("922337203685477.5808"),
    Decimal("1e30"),
    Decimal("NaN"),
    Decimal("-sNaN"),
    Decimal("-Infinity"),
    Decimal("-922337203685477.580851"),  # rounds beyond the range
    10 ** 400,
    datetime.date(99, 12, 31),  # before the first date, 1 January 100
])
def test_values_out_of_range_are_an_overflow(value):
    assert failure_number(lambda: round_trip(value)) == 6


def test_typed_results_of_library_members(func):
    unit = func.CalcVU(Decimal("10"), 3)
    assert (unit, type(unit)) == (Decimal("3.3333"), Decimal)
    assert func.FecCalcFinal(datetime.date(2024, 1, 31), 1) == datetime.datetime(2024, 2, 28)
    later = func.FecCalculaFecHora(datetime.datetime(2024, 3, 15, 22, 0), 5, True)
    assert later == datetime.datetime(2024, 3, 16, 3, 0)
    assert func.DvNitCorrecto("800123456", 5, False) is True
    assert func.DvNitCorrecto("800123456", 4, False) is False
    assert (func.NulltoCero(""), func.NullToDeft("  ")) == ("0", "??")


def test_arguments_convert_to_the_parameter_types(func):
    # Texts as dates and numbers as texts, read by the regional settings in force.
    assert func.FecCalcFinal("31/01/2024", 1) == datetime.datetime(2024, 2, 28)
    assert func.DigitoNit(800123456) == 5
    brelmix.set_locale("comma")
    assert func.CalcVU("10,5", 2) == Decimal("5.25")
    assert failure_number(lambda: func.DigitoNit(None)) == 94
    assert failure_number(lambda: func.FecCalcFinal("no es fecha", 1)) == 13
