#include "brelmix/sqlite/Recordsets.hpp"
#include "recordsets.hpp"

namespace brelmix::python {

void installRecordsets() { sqlite::installShared(); }  // on every thread

}  // namespace brelmix::python
