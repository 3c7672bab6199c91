// The library against a real system locale with a decimal comma: the C library's own
// locale must not change any result, and the default regional settings must read it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "brelmix/Currency.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"
#include "tests/support/CommaLocale.hpp"

namespace brelmix::test {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Saves the variable's current value, if any, before overwriting it. name_ keeps only the
  // pointer, so the name must outlive the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // Restores the saved value, or removes the variable if it had none. Nested guards on the same
  // name undo in reverse order, so each earlier value comes back.
  ~ScopedEnv() { old_ ? (void)setenv(name_, old_->c_str(), 1) : (void)unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Switches the C library to a decimal-comma locale while the runtime's regional settings stay
// point-style, then runs each conversion. Both are restored before any check, so a failed
// expectation cannot leave the process locale changed. Every result must equal the point-locale
// answer; Currency::fromDouble(0.00015) still rounds half to even to raw 2.
TEST(SystemLocale, ResultsDoNotDependOnTheCLibraryLocale) {
  if (!commaLocaleAvailable()) GTEST_SKIP() << "no decimal-comma locale can be had here";
  platform::setRegional(RegionalSettings::pointLocale());
  // Copied into a string because a later setlocale call may overwrite the buffer this one returns.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "es_CO.UTF-8"), nullptr);

  const double rounded = rt::RoundHalfEven(2.675, 2);
  const rt::DecimalDigits d = rt::ToDecimal15(123.45);
  const String plain = rt::DoubleToText(1234.5);
  const String masked = rt::FormatNumber(1234.5, u"###,##0.00");
  const double read = rt::LocaleNumber(u"1,234.5");
  const double val = rt::Val(u"3.75");
  const Currency money = Currency::fromDouble(0.00015);

  std::setlocale(LC_ALL, before.c_str());
  platform::resetRegional();
  EXPECT_EQ(rounded, 2.68);
  EXPECT_EQ(d.digits, "12345");
  EXPECT_EQ(d.exponent, 3);
  EXPECT_EQ(plain, u"1234.5");
  EXPECT_EQ(masked, u"1,234.50");
  EXPECT_EQ(read, 1234.5);
  EXPECT_EQ(val, 3.75);
  EXPECT_EQ(money.raw(), 2);
}

// Sets LC_ALL in the environment, and fromProcessLocale must pick it up: comma decimal, point
// grouping, day-month-year dates with slashes, and Spanish month names.
TEST(SystemLocale, DefaultRegionalSettingsReadTheProcessLocale) {
  if (!commaLocaleAvailable()) GTEST_SKIP() << "no decimal-comma locale can be had here";
  ScopedEnv all("LC_ALL", "es_CO.UTF-8");
  const RegionalSettings r = RegionalSettings::fromProcessLocale();
  EXPECT_EQ(r.decimalSymbol, u',');
  EXPECT_EQ(r.groupingSymbol, u'.');
  EXPECT_EQ(r.currencySymbol, u"$");
  EXPECT_EQ(r.dateOrder, DateOrder::DayMonthYear);
  EXPECT_EQ(r.dateSeparator, u'/');
  EXPECT_EQ(r.monthNames[0], u"enero");
  EXPECT_EQ(r.monthNames[11], u"diciembre");

  // A second guard on the same variable switches to the C locale, which must give point decimals,
  // comma grouping and month-first dates. On exit the two guards restore in reverse order.
  ScopedEnv c("LC_ALL", "C");
  const RegionalSettings plainC = RegionalSettings::fromProcessLocale();
  EXPECT_EQ(plainC.decimalSymbol, u'.');
  EXPECT_EQ(plainC.groupingSymbol, u',');
  EXPECT_EQ(plainC.dateOrder, DateOrder::MonthDayYear);
}

}  // namespace
}  // namespace brelmix::test
