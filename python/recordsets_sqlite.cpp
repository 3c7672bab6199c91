#include "brelmix/sqlite/Recordsets.hpp"
#include "recordsets.hpp"

namespace brelmix::python {

void installRecordsets() { sqlite::install(); }

}  // namespace brelmix::python
