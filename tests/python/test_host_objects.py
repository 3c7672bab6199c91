"""Python objects handed to the library where it takes a host's object (a list control):
it reaches their members by name."""
import pytest

import brelmix


class ListControl:
    """A list control as the library fills it: Clear, then AddItem for each entry."""

    def __init__(self):
        self.items = ["antes"]

    def Clear(self):
        self.items = []

    def additem(self, text):  # found without regard to case
        self.items.append(text)


@pytest.fixture
def folder(tmp_path):
    for name in ("b.txt", "a.txt", "c.dat"):
        (tmp_path / name).write_text("x")
    return tmp_path


def test_the_library_calls_the_objects_members(func, folder):
    control = ListControl()
    assert func.ListaDeArchivos(control, str(folder), "*.txt") is True
    assert sorted(control.items) == ["a.txt", "b.txt"]


def test_a_library_error_raised_by_the_object_fails_the_member(func, folder, boxes):
    class Refusing(ListControl):
        def AddItem(self, text):
            raise brelmix.Error(70, "Permiso denegado", "Lista")

    assert func.ListaDeArchivos(Refusing(), str(folder)) is False
    prompt, flags, title = boxes.shown[0]
    assert (flags, title) == (17, "Error No. 70")
    assert "[ 70  Permiso denegado ]" in prompt and "Lista Lista de archivos" in prompt


def test_a_member_the_object_lacks_is_failure_438(func, folder, boxes):
    assert func.ListaDeArchivos(object(), str(folder)) is False
    assert boxes.shown[0][2] == "Error No. 438"


def test_other_exceptions_of_the_object_reach_the_caller(func, folder, boxes):
    class Broken(ListControl):
        def AddItem(self, text):
            raise ZeroDivisionError("roto")

    with pytest.raises(ZeroDivisionError, match="roto"):
        func.ListaDeArchivos(Broken(), str(folder))
    assert boxes.shown == []


def test_the_object_comes_back_as_itself():
    control = ListControl()
    d = brelmix.Dictionary()
    d.Add("lista", control)
    assert d.Item("lista") is control
