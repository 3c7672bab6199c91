/*
 * Lets Python code answer the library's message boxes. set_message_box wraps a callable in a
 * PythonMessageBox and installs it through platform::setMessageBox for the calling thread. show
 * calls the callable under the interpreter lock and checks its answer against the buttons the
 * flags offer. A failing callable, or a wrong answer, is kept with throwKept, so it reaches the
 * Python caller when the library's call returns. The module also exposes the box's flag and button
 * constants.
 */
#include "message_box.hpp"

#include <memory>
#include <string>
#include <utility>

#include "brelmix/MessageBox.hpp"
#include "errors.hpp"
#include "references.hpp"
#include "text.hpp"

namespace brelmix::python {

namespace {

class PythonMessageBox final : public MessageBox {
 public:
  explicit PythonMessageBox(py::object answer) : answer_(std::move(answer)) {}
  ~PythonMessageBox() override { dropReference(answer_); }
  PythonMessageBox(const PythonMessageBox&) = delete;
  PythonMessageBox& operator=(const PythonMessageBox&) = delete;

  // A callable that raises, or answers with a button the box does not offer, ends the
  // library's call: the exception reaches the Python caller.
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    py::gil_scoped_acquire gil;
    if (pythonErrorKept()) throw PythonFailure();  // the call is already ending
    try {
      return button(answer_(toPython(prompt), flags, toPython(title)), flags);
    } catch (py::error_already_set& e) {
      throwKept(std::move(e));
    }
  }

  const py::object& answer() const { return answer_; }

 private:
  // None presses the default button of the offered set. Only a Python int is accepted as an
  // answer; bool is refused even though it is an int subclass, so True does not pass for a button
  // number.
  static int32_t button(const py::object& answer, int32_t flags) {
    const MsgBoxButtons offered = MsgBoxButtons::of(flags);
    if (answer.is_none()) return offered.defaultButton();
    if (!PyLong_Check(answer.ptr()) || PyBool_Check(answer.ptr())) {
      PyErr_Format(PyExc_TypeError, "a message box answer is a button number, not %R", answer.ptr());
      throw py::error_already_set();
    }
    const long long pressed = PyLong_AsLongLong(answer.ptr());
    // -1 is also an ordinary result, so only PyErr_Occurred tells an int too large for long long
    // from a real -1.
    if (pressed == -1 && PyErr_Occurred()) throw py::error_already_set();
    std::string buttons;
    // A single pass over the offered buttons returns on a match. Otherwise it builds the
    // comma-separated list that the ValueError names.
    for (int i = 0; i < offered.count; ++i) {
      if (offered.buttons[i] == pressed) return offered.buttons[i];
      buttons += (i ? ", " : "") + std::to_string(offered.buttons[i]);
    }
    PyErr_Format(PyExc_ValueError, "the message box offers the buttons %s; %lld was answered", buttons.c_str(),
                 pressed);
    throw py::error_already_set();
  }

  py::object answer_;
};

// Returns the callable only when the installed box is one this module made; the console box or any
// other box reports None.
py::object installedAnswer() {
  if (auto* box = dynamic_cast<PythonMessageBox*>(&platform::messageBox())) return box->answer();
  return py::none();
}

}  // namespace

void defineMessageBoxes(py::module_& m) {
  m.def(
      "set_message_box",
      [](py::object answer) {
        // The previous callable is read before the new box is installed, so it can still be
        // returned after the replacement.
        py::object previous = installedAnswer();
        // None installs nullptr, which the header's description gives as restoring the console
        // box. A non-callable is refused before anything is installed, so the previous box stays
        // in place.
        if (answer.is_none())
          platform::setMessageBox(nullptr);
        else if (!PyCallable_Check(answer.ptr()))
          throw py::type_error("set_message_box takes a callable or None");
        else
          platform::setMessageBox(std::make_shared<PythonMessageBox>(std::move(answer)));
        return previous;
      },
      py::arg("answer"), R"(set_message_box(answer)

Installs answer(prompt, flags, title) as this thread's message box: it returns the button
pressed (vbOK .. vbNo; None for the box's default button). None restores the console box.
Returns the callable installed before (None when there was none).)");
  m.def("message_box", &installedAnswer, "The callable answering this thread's message boxes, or None.");

  const std::pair<const char*, int32_t> constants[] = {
      {"vbOKOnly", vbOKOnly},
      {"vbOKCancel", vbOKCancel},
      {"vbAbortRetryIgnore", vbAbortRetryIgnore},
      {"vbYesNoCancel", vbYesNoCancel},
      {"vbYesNo", vbYesNo},
      {"vbRetryCancel", vbRetryCancel},
      {"vbCritical", vbCritical},
      {"vbQuestion", vbQuestion},
      {"vbExclamation", vbExclamation},
      {"vbInformation", vbInformation},
      {"vbDefaultButton2", vbDefaultButton2},
      {"vbDefaultButton3", vbDefaultButton3},
      {"vbOK", vbOK},
      {"vbCancel", vbCancel},
      {"vbAbort", vbAbort},
      {"vbRetry", vbRetry},
      {"vbIgnore", vbIgnore},
      {"vbYes", vbYes},
      {"vbNo", vbNo},
  };
  // Each constant takes its value from the library's own definition, so a number a Python callable
  // returns compares directly with the buttons that button() accepts.
  for (auto [name, value] : constants) m.attr(name) = value;
}

}  // namespace brelmix::python
