#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#ifdef BRELMIX_WITH_ODBC
#include "brelmix/odbc/Recordsets.hpp"
#endif
#include "recordsets.hpp"

namespace brelmix::python {

// SQLite first: the ODBC provider hands it every text that is not an ODBC one.
void installRecordsets() {
#ifdef BRELMIX_WITH_SQLITE
  sqlite::install();
#endif
#ifdef BRELMIX_WITH_ODBC
  odbc::install();
#endif
}

}  // namespace brelmix::python
