// The short year checks.
#include <gtest/gtest.h>

#include "dates/year_checks.hpp"
#include "tests/support/Dates.hpp"

namespace brelmix::test {
namespace {

// Only the year of the date counts: 23:59 on 31 December 2023 still falls before 2024, while any
// day of 2024 or later passes.
TEST(YearChecksTest, YearNotBeforeComparesTheYearOnly) {
  EXPECT_TRUE(dates::YearNotBefore(ymd(2024, 1, 1), 2024));
  EXPECT_TRUE(dates::YearNotBefore(ymd(2025, 6, 1), 2024));
  EXPECT_FALSE(dates::YearNotBefore(at(2023, 12, 31, 23, 59), 2024));
}

// Equality alone: a year one before or one after the current year fails alike.
TEST(YearChecksTest, IsCurrentYearWantsTheSameYear) {
  EXPECT_TRUE(dates::IsCurrentYear(2024, 2024));
  EXPECT_FALSE(dates::IsCurrentYear(2023, 2024));
  EXPECT_FALSE(dates::IsCurrentYear(2025, 2024));
}

}  // namespace
}  // namespace brelmix::test
