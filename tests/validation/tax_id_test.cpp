/*
 * Checks DigitoNit, the check digit of a tax identifier, against fixed cases, against a reference
 * computation of the authority's weighted-sum rule, and against random texts. It then checks the
 * two functions built on that digit: DvNitCorrecto compares a given digit and asks through a
 * Yes/No/Cancel box when it differs, and TipoIdEquiv maps an identifier kind letter to a
 * two-letter code. DigitoNit gives -1 when the text is longer than 11 characters once hyphens are
 * removed, or when its leading number is not positive or has more than 15 digits.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "brelmix/MessageBox.hpp"
#include "frame/module_state.hpp"
#include "tests/support/ErrorReport.hpp"
#include "tests/validation/ValidationFixture.hpp"
#include "validation/tax_id.hpp"

namespace brelmix::test {
namespace {

class TaxIdTest : public ValidationTest {};

// Hyphens are dropped first, so the last case counts 11 characters, and leading zeros do not
// change the digit.
TEST_F(TaxIdTest, DigitoNitOfCommonIdentifiers) {
  struct Case {
    String nit;
    int16_t digit;
  } cases[] = {
      {u"800123456", 5},   {u"800-123-456", 5},
      {u"900000001", 2},   {u"8001234567", 1},
      {u"1", 8},           {u"0001", 8},
      {u"890903938", 8},   {u"800197268", 4},
      {u"860002964", 4},   {u"12345678901", 2},
      {u"99999999999", 8}, {u"5", 7},
      {u"-1-", 8},         {u"1-2-3-4-5-6-7-8-9-0-1", 2},  // 21 characters, 11 after the hyphens
  };
  for (const auto& c : cases) EXPECT_EQ(f.DigitoNit(c.nit), c.digit) << toUtf8(c.nit);
  EXPECT_TRUE(box->shown.empty());
}

// Once hyphens are gone, only the leading number is read. Blanks inside are skipped, a point
// starts a fraction that is rounded, and exponents and &H or &O prefixes are honoured. The length
// limit still counts the blanks.
TEST_F(TaxIdTest, DigitoNitReadsTheLeadingNumberOfOtherTexts) {
  struct Case {
    String nit;
    int16_t digit;
  } cases[] = {
      {u"800.123.456", 6},     // the point ends the number: 800
      {u"800 123 456", 5},     // blanks inside are skipped (11 characters)
      {u" 800 123 456 ", -1},  // 13 characters
      {u"800123456-7x", 1},    // 8001234567 once the hyphen is gone; the x ends it
      {u"nit 800", -1},        // no leading number
      {u"+5", 7},
      {u"1e5", 1},      // 100000
      {u"1E14", 6},     // 15 digits
      {u"1E15", -1},    // 16 digits do not fit
      {u"0.5", 8},      // rounded to 1
      {u"0.4", -1},     // rounded to 0
      {u"&H10", 8},     // 16
      {u"&HFFFF", -1},  // -1: negative
      {u"&O7", 1},      // 7: 7 x 3 = 21, remainder 10, digit 1
  };
  for (const auto& c : cases) EXPECT_EQ(f.DigitoNit(c.nit), c.digit) << toUtf8(c.nit);
  EXPECT_TRUE(box->shown.empty());
}

// A zero, no digits, only blanks or a tab, or more than 11 characters after the hyphens all give
// -1 without a box.
TEST_F(TaxIdTest, DigitoNitGivesMinusOneWhenNoDigitCanBeComputed) {
  for (const char16_t* nit : {u"", u"-", u"---", u"0", u"000-000", u"abc", u"123456789012", u"1234567890-12",
                              u"12345678901x", u"\t", u"   "}) {
    EXPECT_EQ(f.DigitoNit(nit), -1) << toUtf8(nit);
  }
  EXPECT_TRUE(box->shown.empty());
}

// An overflow while reading is the one failure that is reported, as error 6 with flags 17; the
// result is still -1.
TEST_F(TaxIdTest, DigitoNitReportsANumberBeyondTheDoubleRange) {
  detail::mdTool().gNomModulo = u"Functions Library";
  EXPECT_EQ(f.DigitoNit(u"9E999"), -1);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, errorReport(errOverflow, u"Digito DV NIT", u"Functions Library"));
  EXPECT_EQ(box->shown[0].title, u"Error No. 6");
  EXPECT_EQ(box->shown[0].flags, 17);
}

// The check digit as the tax authority states it: the digits from the units leftwards
// weigh 3, 7, 13, 17, ...; the remainder of 11 picks the digit from "01987654321".
int16_t referenceDigit(const std::string& digits) {
  // Fifteen weights, one per digit position counted from the units.
  static const int weights[] = {3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71};
  int sum = 0;
  for (size_t k = 0; k < digits.size(); ++k) sum += weights[k] * (digits[digits.size() - 1 - k] - '0');
  // For "1" the sum is 3, and index 3 of the table string holds 8, the expected digit. A remainder
  // of 0 or 1 gives that same digit.
  return static_cast<int16_t>("01987654321"[sum % 11] - '0');
}

TEST_F(TaxIdTest, DigitoNitAgreesWithTheAuthorityRuleOnRandomIdentifiers) {
  // A fixed seed keeps failures reproducible. Up to three hyphens are inserted anywhere, and
  // DigitoNit must ignore them.
  std::mt19937 rng(20240311);
  std::uniform_int_distribution<int> length(1, 11), digit(0, 9), hyphens(0, 3);
  for (int i = 0; i < 20000; ++i) {
    std::string digits;
    for (int n = length(rng); n > 0; --n) digits += static_cast<char>('0' + digit(rng));
    std::string written = digits;
    for (int h = hyphens(rng); h > 0; --h) written.insert(rng() % (written.size() + 1), "-");
    // A number of all zeros gives -1 instead of the rule's digit.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    ASSERT_EQ(f.DigitoNit(fromUtf8(written)), zero ? -1 : referenceDigit(digits)) << written;
  }
}

// Random texts from digits and number-reading characters must never give anything outside -1 to 9,
// and any box shown must be the overflow report.
TEST_F(TaxIdTest, DigitoNitOfAnyTextIsADigitOrMinusOne) {
  std::mt19937 rng(7);
  const std::u16string alphabet = u"0123456789-. ,eE+&HhOoxñ\t\n";
  for (int i = 0; i < 20000; ++i) {
    String nit;
    for (int n = static_cast<int>(rng() % 16); n > 0; --n) nit += alphabet[rng() % alphabet.size()];
    const int16_t d = f.DigitoNit(nit);
    ASSERT_TRUE(d >= -1 && d <= 9) << toUtf8(nit);
    for (const auto& b : box->shown) ASSERT_EQ(b.title, u"Error No. 6") << toUtf8(nit);  // only an overflow is reported
    box->shown.clear();
  }
}

// A matching digit passes silently. A differing one shows a box with flags 307 (Yes/No/Cancel,
// exclamation icon, second button default) naming the NIT as written, the given digit and the
// computed one; only Yes accepts it.
TEST_F(TaxIdTest, DvNitCorrectoAcceptsTheRightDigitAndAsksAboutAWrongOne) {
  EXPECT_TRUE(f.DvNitCorrecto(u"800123456", 5, true));
  // With the box flag false, a wrong digit fails without asking.
  EXPECT_FALSE(f.DvNitCorrecto(u"800123456", 4, false));
  EXPECT_TRUE(box->shown.empty());

  struct Case {
    int32_t answer;
    bool result;
  } cases[] = {{vbYes, true}, {vbNo, false}, {vbCancel, false}};
  for (const auto& c : cases) {
    box->answers = {c.answer};
    // The given digit is quoted as passed, even when negative.
    EXPECT_EQ(f.DvNitCorrecto(u"800-123-456", -4, true), c.result);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].prompt,
              u"El dígito de verificación : -4 del nit: 800-123-456 es incorrecto!.\r\n"
              u"El DV generado por el sistema es: 5");
    EXPECT_EQ(box->shown[0].title, u"Dígito de verificación");
    EXPECT_EQ(box->shown[0].flags, 307);
    box->shown.clear();
  }
  box->answers.clear();
  EXPECT_FALSE(f.DvNitCorrecto(u"800123456", 10, true));  // the default button is No
}

// When DigitoNit gives -1, any given digit is accepted without a box.
TEST_F(TaxIdTest, DvNitCorrectoAcceptsWhatCannotBeVerified) {
  for (const char16_t* nit : {u"123456789012", u"", u"0", u"abc"}) EXPECT_TRUE(f.DvNitCorrecto(nit, 3, true));
  EXPECT_TRUE(box->shown.empty());
}

// The kind is trimmed of blanks but not tabs, and lower case is accepted. Only a single recognised
// letter maps to its code; anything else, blank included, gives CC.
TEST_F(TaxIdTest, TipoIdEquivGivesTheTwoLetterCode) {
  struct Case {
    String tipo, code;
  } cases[] = {
      {u" n ", u"NI"}, {u"N", u"NI"},   {u"c", u"CC"}, {u"E", u"CE"}, {u"u", u"NU"},   {u"T", u"TI"},  {u"r", u"RC"},
      {u"P", u"PA"},   {u"NIT", u"CC"}, {u"", u"CC"},  {u"x", u"CC"}, {u"\tN", u"CC"}, {u"NN", u"CC"}, {u"  ", u"CC"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.TipoIdEquiv(c.tipo), c.code) << toUtf8(c.tipo);
}

}  // namespace
}  // namespace brelmix::test
