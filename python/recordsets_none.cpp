/*
 * Builds without recordsets: installs no provider, so Open fails with 3706.
 */
#include "recordsets.hpp"

namespace brelmix::python {

void installRecordsets() {}

}  // namespace brelmix::python
