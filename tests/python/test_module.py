"""The module's face: every class and member the brelmix host lists, creation by name,
members found without regard to case, keyword arguments and help()."""
import inspect
import os
import pydoc
import subprocess

import pytest

import brelmix
from conftest import failure_number


def host_listing():
    """{class name: [signatures]} as `brelmix --list` prints them."""
    text = subprocess.run([os.environ["BRELMIX_CLI"], "--list"], check=True, capture_output=True,
                          text=True).stdout
    classes = {}
    for line in text.splitlines():
        if line and not line.startswith(" "):
            current = classes.setdefault(line.split(" (")[0], [])
        elif line.strip():
            current.append(line.strip())
    return classes


def member_name(signature):
    words = signature.split("(")[0].split()
    return words[-1]


def test_every_listed_class_and_member_is_reachable():
    listing = host_listing()
    assert "clFunc" in listing and "Dictionary" in listing
    module_classes = {name for name, value in vars(brelmix).items()
                      if inspect.isclass(value) and issubclass(value, brelmix.Object) and value is not brelmix.Object}
    assert module_classes == set(listing)
    for class_name, signatures in listing.items():
        cls = getattr(brelmix, class_name)
        for signature in signatures:
            member = inspect.getattr_static(cls, member_name(signature))
            assert signature in [line.strip() for line in member.__doc__.splitlines()], (class_name, signature)
            assert "    " + signature in cls.__doc__


def test_help_lists_members_with_signatures():
    text = pydoc.render_doc(brelmix.clNumLet, renderer=pydoc.plaintext)
    assert "clNumLet (Brelmix.clNumLet)" in text
    for signature in host_listing()["clNumLet"]:
        assert signature in text


def test_objects_are_created_by_class_or_by_name_in_any_case():
    made = [brelmix.clFunc(), brelmix.CreateObject("Brelmix.clFunc"), brelmix.CreateObject("BRELMIX.CLFUNC")]
    for f in made:
        assert type(f) is brelmix.clFunc
        assert f.DigitoNit("800123456") == 5
    assert made[0] != made[1] and made[0] == made[0]
    assert type(brelmix.CreateObject("scripting.dictionary")) is brelmix.Dictionary
    assert failure_number(lambda: brelmix.CreateObject("Brelmix.NoExiste")) == 429


def test_a_clfunc_needs_the_host_settings_object():
    released = brelmix.clToolIni()
    del released  # releasing any clToolIni releases the host settings object
    assert failure_number(brelmix.clFunc) == 91
    brelmix.toolini.Inicializar({})  # makes a new one
    assert brelmix.clFunc().DigitoNit("800123456") == 5


def test_host_parameters_from_a_python_dict(func):
    assert func.FecMotorDb == 1
    brelmix.toolini.Inicializar({"MotorBaseDatos": 2})
    try:
        assert brelmix.clFunc().FecMotorDb == 2
    finally:
        brelmix.toolini.Inicializar({"MotorBaseDatos": 1})


def test_members_are_found_without_regard_to_case(func):
    assert func.digitonit("800123456") == func.DigitoNit("800123456") == 5
    func.funseparador = ","
    assert func.FunSeparador == ","
    func.NumeroSeparaDec("1234,50")
    assert (func.FUNVALOR, func.FunDecimales) == ("1234", "50")


def test_attributes_that_are_not_members(func):
    with pytest.raises(AttributeError):
        func.NoEsMiembro
    with pytest.raises(AttributeError):
        func.NoEsMiembro = 1
    with pytest.raises(AttributeError, match="cannot be assigned"):
        func.FunValor = "1"
    with pytest.raises(AttributeError, match="takes an index"):
        brelmix.Dictionary().Item = 1


def test_keyword_arguments_fill_the_optional_ones_left_out(func):
    assert func.qrySelect("*", "t", orden="x") == "SELECT * FROM t ORDER BY x"
    assert func.qrySelect(tabla="t", campos="a", CRITERIO="a > 1") == "SELECT a FROM t WHERE a > 1"
    assert func.qrySelect(campos="a", TABLA="t") == "SELECT a FROM t"


def test_indexed_properties_and_objects_the_library_returns():
    d = brelmix.Dictionary()
    d.Add("a", 1)
    d.Item["b"] = 2
    assert (d.Item("a"), d.Item["b"], d.Count) == (1, 2, 2)
    fs = brelmix.clFSobj()
    fs.DicIniciar()
    fs.DicAgregar("clave", "valor")
    inner = fs.DicObjeto
    assert type(inner) is brelmix.Dictionary
    assert inner == fs.DicObjeto and len({inner, fs.DicObjeto}) == 1
    assert inner.Item("clave") == "valor"


def test_call_by_name_reaches_any_object(func):
    assert brelmix.CallByName(func, "DigitoNit", brelmix.vbMethod, "800123456") == 5
    brelmix.CallByName(func, "FunSeparador", brelmix.vbLet, ";")
    assert brelmix.CallByName(func, "funseparador", brelmix.vbGet) == ";"
    assert failure_number(lambda: brelmix.CallByName(func, "NoEsMiembro", brelmix.vbMethod)) == 438
    assert failure_number(lambda: brelmix.CallByName(brelmix.Nothing, "Count", brelmix.vbGet)) == 91


def test_a_dictionarys_keys_and_items_are_lists():
    d = brelmix.Dictionary()
    d.Add("uno", 1)
    d.Add(2, "dos")
    assert d.Keys() == ["uno", 2]
    assert d.Items() == [1, "dos"]
    assert brelmix.Dictionary().Keys() == []
