"""Signatures of the members from the registry's parameters: inspect.signature, help()
and editors see the Python parameters with their types and defaults."""
import datetime
import decimal
import inspect
import pydoc
import typing

import brelmix


def test_a_method_shows_its_parameters_types_and_result():
    sig = inspect.signature(brelmix.clFunc.DigitoNit)
    assert str(sig) == "(self, /, nit: str) -> int"
    bound = inspect.signature(brelmix.clFunc().DigitoNit)
    assert str(bound) == "(nit: str) -> int"


def test_optional_parameters_show_their_registered_defaults():
    params = inspect.signature(brelmix.clFunc.qrySelect).parameters
    assert [p.name for p in params.values()][1:3] == ["campos", "tabla"]
    assert params["campos"].default is inspect.Parameter.empty
    assert params["criterio"].default == "" and params["orden"].default == ""
    open_params = inspect.signature(brelmix.Recordset.Open).parameters
    assert open_params["CursorType"].default == -1


def test_currency_and_date_annotations():
    calc = inspect.signature(brelmix.clFunc.CalcVU)
    assert calc.return_annotation is decimal.Decimal
    assert calc.parameters["valor"].annotation == decimal.Decimal | int
    final = inspect.signature(brelmix.clFunc.FecCalcFinal)
    assert final.return_annotation is datetime.datetime
    assert final.parameters["fecha"].annotation == datetime.date | datetime.time | str
    assert inspect.signature(brelmix.Dictionary.Add).parameters["Key"].annotation is typing.Any


def test_every_member_of_every_class_has_a_signature_that_binds_like_the_call():
    classes = [v for v in vars(brelmix).values()
               if isinstance(v, type) and issubclass(v, brelmix.Object) and v is not brelmix.Object]
    assert len(classes) > 10
    for cls in classes:
        for name, member in vars(cls).items():
            if not isinstance(member, (brelmix.Method, brelmix.Property)):
                continue
            sig = member.__signature__
            assert isinstance(sig, inspect.Signature), (cls, name)
            assert list(sig.parameters)[0] == "self"
            required = [p for p in list(sig.parameters.values())[1:] if p.default is inspect.Parameter.empty]
            sig.bind(None, *["x"] * len(required))  # the required ones are enough


def test_help_shows_the_python_signature_and_the_doc():
    text = pydoc.render_doc(brelmix.clFunc, renderer=pydoc.plaintext)
    assert "DigitoNit(self, /, nit: str) -> int" in text
    assert "Function DigitoNit(nit As String) As Integer" in text
    assert brelmix.clFunc.DigitoNit.__name__ == "DigitoNit"
    assert brelmix.clFunc.DigitoNit.__qualname__ == "clFunc.DigitoNit"
