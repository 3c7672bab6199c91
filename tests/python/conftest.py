"""Fixtures of the Python module's tests: fixed regional settings and scripted message
boxes, never the console box or the process locale."""
import pytest

import brelmix


class ScriptedBoxes:
    """Records every box shown and answers from a list (then the default button)."""

    def __init__(self):
        self.shown = []
        self.answers = []

    def __call__(self, prompt, flags, title):
        self.shown.append((prompt, flags, title))
        return self.answers.pop(0) if self.answers else None


@pytest.fixture(autouse=True)
def boxes():
    brelmix.set_locale("point")
    scripted = ScriptedBoxes()
    brelmix.set_message_box(scripted)
    yield scripted
    brelmix.set_message_box(None)
    brelmix.set_locale("system")


@pytest.fixture
def func():
    return brelmix.clFunc()


def failure_number(call):
    """The number of the brelmix.Error the call raises."""
    with pytest.raises(brelmix.Error) as raised:
        call()
    return raised.value.number
