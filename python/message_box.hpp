#pragma once
// Message boxes answered by Python: brelmix.set_message_box(answer) installs, for the
// calling thread, a box that calls answer(prompt, flags, title) and takes the button it
// returns (None presses the default button). set_message_box(None) restores the console
// box, which writes the box to standard error and asks on a terminal.
#include <pybind11/pybind11.h>

namespace brelmix::python {

namespace py = pybind11;

// set_message_box and the box constants (vbOK .. vbNo, vbOKOnly .. vbDefaultButton3).
void defineMessageBoxes(py::module_& m);

}  // namespace brelmix::python
