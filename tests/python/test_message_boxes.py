"""Message boxes answered by a Python callable, and the console box by default."""
import pytest

import brelmix


@pytest.fixture
def doomed(tmp_path):
    path = tmp_path / "borrar.txt"
    path.write_text("x")
    return path


def delete_with_confirmation(path):
    brelmix.clFSobj().EliminaArchivo(str(path), False, True)


def test_the_callable_sees_the_box_and_its_answer_decides(boxes, doomed):
    boxes.answers = [brelmix.vbNo]
    delete_with_confirmation(doomed)
    assert doomed.exists()
    assert boxes.shown == [(f"Confirma: ¿Eliminar Archivo: {doomed} ?", 291, "Eliminar Archivos")]
    boxes.answers = [brelmix.vbYes]
    delete_with_confirmation(doomed)
    assert not doomed.exists()


def test_none_presses_the_default_button(boxes, doomed):
    # Flags 291: Yes/No/Cancel with the second button, No, as the default.
    boxes.answers = [None]
    delete_with_confirmation(doomed)
    assert doomed.exists() and len(boxes.shown) == 1


@pytest.mark.parametrize("answer, exception, text", [
    (brelmix.vbOK, ValueError, "offers the buttons 6, 7, 2; 1 was answered"),
    ("6", TypeError, "button number, not '6'"),
    (True, TypeError, "button number, not True"),
])
def test_an_answer_the_box_does_not_offer_is_raised(boxes, doomed, answer, exception, text):
    boxes.answers = [answer]
    with pytest.raises(exception, match=text):
        delete_with_confirmation(doomed)
    assert doomed.exists()


def test_an_exception_of_the_callable_ends_the_call(func):
    shown = []

    def failing(prompt, flags, title):
        shown.append(title)
        raise KeyError("sin respuesta")

    brelmix.set_message_box(failing)
    with pytest.raises(KeyError, match="sin respuesta"):
        func.ValorEnRango("5", "Cantidad", 1, 3, True)
    assert shown == ["Valor fuera del rango permitido"]
    brelmix.set_message_box(lambda *box: None)
    assert func.ValorEnRango("2", "Cantidad", 1, 3, True) is True


def test_installing_returns_the_callable_before(boxes):
    def answer(prompt, flags, title):
        return brelmix.vbOK

    assert brelmix.set_message_box(answer) is boxes
    assert brelmix.message_box() is answer
    assert brelmix.set_message_box(None) is answer
    assert brelmix.message_box() is None
    with pytest.raises(TypeError):
        brelmix.set_message_box("no callable")


def test_the_console_box_by_default(func, capfd):
    brelmix.set_message_box(None)
    assert func.ValorEnRango("5", "Cantidad", 1, 3, True) is False
    err = capfd.readouterr().err
    assert err.startswith("[Valor fuera del rango permitido] (warning)\n")
    assert "  1) Aceptar *\n-> Aceptar\n" in err
