#pragma once
// failureNumber: the number of the library failure an action raises, 0 when it raises none.
#include "tests/support/Failure.hpp"
