// The recordset seam has no default implementation in the core: hosts and brelmix::sqlite
// supply recordsets.
#include "brelmix/Recordset.hpp"

namespace brelmix {

Recordset::~Recordset() = default;

}  // namespace brelmix
