// A Value whose text cannot be copied for want of memory: the copy fails with bad_alloc and
// leaves both values whole (no crash), in a child process held to a memory limit.
#include <gtest/gtest.h>

#include <new>

#include "brelmix/Value.hpp"
#include "tests/support/MemoryLimit.hpp"

namespace brelmix::test {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

TEST(ValueMemoryTest, ACopyWithoutRoomFailsAndLeavesTheValuesWhole) {
  if (!memoryLimitWorks()) GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
  // Room for one 256 MB text and not for a second one.
  const int code = withinMemory(400 * kMegabyte, [] {
    const size_t length = 128 * kMegabyte;  // UTF-16: 256 MB
    Value big(String(length, u'x'));
    try {
      Value copy(big);
      return 1;  // copied though there was no room
    } catch (const std::bad_alloc&) {}
    Value other(int16_t{5});
    try {
      other = big;
      return 2;
    } catch (const std::bad_alloc&) {}
    if (other != Value(int16_t{5})) return 3;
    Value text(u"corto");
    try {
      text = big;
      return 4;
    } catch (const std::bad_alloc&) {}
    if (text != Value(u"corto") || big.get<String>()->size() != length) return 5;
    // Values that need no room for a text still copy.
    const Value small(u"pequeño");
    Value copies[] = {small, other, Value(Null), big.isEmpty() ? Value() : Value(1.5)};
    return copies[0] == small && copies[1] == other ? 0 : 6;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace brelmix::test
