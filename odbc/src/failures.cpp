/*
 * Turns a failure number and description into a thrown Error whose source is "ODBC".
 */
#include "failures.hpp"

#include <utility>

#include "brelmix/Error.hpp"

namespace brelmix::odbc::detail {

void fail(int32_t number, String description) { throw Error(number, std::move(description), u"ODBC"); }

}  // namespace brelmix::odbc::detail
