/*
 * Throws an Error carrying the number, the moved description and the source "SQLite", so fail
 * never returns to its caller.
 */
#include "failures.hpp"

#include <utility>

#include "brelmix/Error.hpp"

namespace brelmix::sqlite::detail {

void fail(int32_t number, String description) { throw Error(number, std::move(description), u"SQLite"); }

}  // namespace brelmix::sqlite::detail
