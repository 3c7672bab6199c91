#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#ifdef BRELMIX_WITH_ODBC
#include "brelmix/odbc/Recordsets.hpp"
#endif
#include "recordsets.hpp"

namespace brelmix::python {

// For every thread. SQLite first: the ODBC provider hands it every text that is not an
// ODBC one.
void installRecordsets() {
#ifdef BRELMIX_WITH_SQLITE
  sqlite::installShared();
#endif
#ifdef BRELMIX_WITH_ODBC
  odbc::installShared();
#endif
}

}  // namespace brelmix::python
