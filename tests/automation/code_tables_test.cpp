// Each family of codes has one table of names and meanings, and the documentation's shared
// code tables are those tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "binding/boolean_codes.hpp"
#include "brelmix/Automation.hpp"
#include "calc/authorization.hpp"
#include "calc/interest.hpp"
#include "charts/chart_types.hpp"
#include "dates/period_codes.hpp"
#include "frame/box_flags.hpp"
#include "sql/codes.hpp"

namespace brelmix {
namespace {

// Every enumerator of the family appears once, with a name and a meaning, and nothing else
// does.
template <class Names, class Code>
void expectEachOnce(const Names& names, std::initializer_list<Code> enumerators) {
  // Each entry must have a non-empty name and meaning, and no two entries may share a name.
  std::set<std::string_view> seen;
  for (const auto& n : names) {
    EXPECT_FALSE(n.name.empty());
    EXPECT_FALSE(n.meaning.empty()) << n.name;
    EXPECT_TRUE(seen.insert(n.name).second) << n.name << " twice";
  }
  // An equal size plus each enumerator found exactly once rules out both missing entries and extra
  // ones. An entry whose code is not listed would push the size past the enumerator count.
  EXPECT_EQ(names.names.size(), enumerators.size());
  for (Code c : enumerators) {
    int times = 0;
    for (const auto& n : names) times += n.code == c ? 1 : 0;
    // CodeText is the code as printed, the same text the expected documentation rows begin with.
    EXPECT_EQ(times, 1) << "code " << rt::CodeText(c);
  }
}

// The documentation's table of that name lists the family's codes and meanings, in its
// order, then what the other codes do.
template <class Names>
void expectDocumented(StringView table, const Names& names) {
  // ASSERT inside a helper returns only from the helper, so a missing table stops this check while
  // the calling test goes on.
  const automation::CodeTable* t = automation::codeTable(table);
  ASSERT_NE(t, nullptr) << toUtf8(table);
  std::vector<std::string> expected;
  // Rows compare as "code: meaning" text in the family's own order. The "other" row is expected
  // last, and only when the family defines one.
  for (const auto& n : names) expected.push_back(rt::CodeText(n.code) + ": " + std::string(n.meaning));
  if (!names.other.empty()) expected.push_back("other: " + std::string(names.other));
  std::vector<std::string> documented;
  for (const automation::CodeDoc& row : t->rows) documented.push_back(toUtf8(row.code) + ": " + toUtf8(row.meaning));
  EXPECT_EQ(documented, expected);
}

TEST(CodeTablesTest, Engines) {
  expectEachOnce(sql::kEngineNames, {sql::Engine::Jet, sql::Engine::Server});
  expectDocumented(u"Motor", sql::kEngineNames);
}

TEST(CodeTablesTest, ServerDateStyles) {
  using S = sql::ServerDateStyle;
  expectEachOnce(sql::kServerDateStyleNames, {S::YearDayMonth, S::OdbcEscape, S::Convert101});
  expectDocumented(u"EstiloFechaSql", sql::kServerDateStyleNames);
}

TEST(CodeTablesTest, ValueTypes) {
  using V = sql::ValueType;
  expectEachOnce(sql::kValueTypeNames, {V::Date, V::DateAndTime, V::Number, V::Text, V::DateOfRecord});
  expectDocumented(u"TipoValor", sql::kValueTypeNames);
}

TEST(CodeTablesTest, PeriodTypes) {
  using P = dates::PeriodType;
  expectEachOnce(dates::kPeriodTypeNames,
                 {P::NotGiven, P::Monthly, P::TwoMonthly, P::Quarterly, P::HalfYearly, P::Yearly});
  expectDocumented(u"Periodo", dates::kPeriodTypeNames);
}

// These codes are plain constants rather than an enum class. The helper needs only a Code type
// that compares with == and that CodeText can print.
TEST(CodeTablesTest, BoxFlags) {
  expectEachOnce(detail::kBoxFlagNames,
                 {vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel, vbCritical,
                  vbQuestion, vbExclamation, vbInformation, vbDefaultButton2, vbDefaultButton3});
  expectDocumented(u"Botones", detail::kBoxFlagNames);
}

TEST(CodeTablesTest, BoxAnswers) {
  expectEachOnce(detail::kBoxAnswerNames, {vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo});
  expectDocumented(u"Respuesta", detail::kBoxAnswerNames);
}

TEST(CodeTablesTest, ChartTypes) {
  using C = charts::ChartType;
  expectEachOnce(charts::kChartTypeNames, {C::Bars3D, C::Bars, C::Lines3D, C::Lines, C::Areas3D, C::Areas, C::Steps3D,
                                           C::Steps, C::Combined3D, C::Combined, C::Pie, C::Ring});
  expectDocumented(u"TipoGrafico", charts::kChartTypeNames);
}

TEST(CodeTablesTest, Booleans) {
  using B = automation::BooleanCode;
  expectEachOnce(automation::kBooleanCodeNames, {B::True, B::False, B::One});
  expectDocumented(u"Booleano", automation::kBooleanCodeNames);
}

TEST(CodeTablesTest, LibraryBoxes) {
  using B = detail::Box;
  expectEachOnce(detail::kBoxNames, {B::Stop, B::Report, B::RetryCancel, B::AbortRetryIgnore, B::Warning,
                                     B::QuestionYesNoCancel, B::WarningYesNoCancel});
  expectDocumented(u"Avisos", detail::kBoxNames);
}

// The codes one member's documentation lists for a parameter are the family's table.
template <class Names>
void expectMemberCodes(StringView member, StringView param, const Names& names) {
  // Some families are documented under a single clFunc member's parameter rather than as a shared
  // table. Those rows must match the family in the same "code: meaning" form and order as
  // expectDocumented.
  const automation::MemberDoc* doc = automation::memberDoc(u"clFunc", member);
  ASSERT_NE(doc, nullptr) << toUtf8(member);
  const automation::ParamDoc* p = nullptr;
  // The parameter is matched by its exact name; no entry with that name fails the assertion below.
  for (const automation::ParamDoc& d : doc->params)
    if (d.name == param) p = &d;
  ASSERT_NE(p, nullptr) << toUtf8(param);
  std::vector<std::string> expected;
  for (const auto& n : names) expected.push_back(rt::CodeText(n.code) + ": " + std::string(n.meaning));
  if (!names.other.empty()) expected.push_back("other: " + std::string(names.other));
  std::vector<std::string> documented;
  for (const automation::CodeDoc& row : p->codes) documented.push_back(toUtf8(row.code) + ": " + toUtf8(row.meaning));
  EXPECT_EQ(documented, expected);
}

TEST(CodeTablesTest, Comparisons) {
  using C = sql::Comparator;
  expectEachOnce(sql::kComparatorNames, {C::Condition, C::Equal, C::NotEqual, C::Greater, C::GreaterOrEqual, C::Less,
                                         C::LessOrEqual, C::Like, C::Between, C::In, C::NotIn});
  expectMemberCodes(u"QryAddWhere", u"comparacion", sql::kComparatorNames);
}

TEST(CodeTablesTest, DateParts) {
  using D = sql::DatePartCode;
  expectEachOnce(sql::kDatePartCodeNames, {D::Month, D::Year, D::Day});
  expectMemberCodes(u"qryFormatFecha", u"parte", sql::kDatePartCodeNames);
}

TEST(CodeTablesTest, Logins) {
  // A family with a single code still has to appear in its member's documentation with exactly
  // that one row.
  expectEachOnce(sql::kAuthenticationNames, {sql::Authentication::Windows});
  expectMemberCodes(u"CnnxString", u"autenticacion", sql::kAuthenticationNames);
}

TEST(CodeTablesTest, PeriodChecks) {
  expectEachOnce(dates::kPeriodCheckNames, {dates::PeriodCheck::PeriodOnly, dates::PeriodCheck::YearOnly});
  expectMemberCodes(u"FecPeriodoOk", u"modo", dates::kPeriodCheckNames);
}

TEST(CodeTablesTest, DocumentDateRules) {
  using R = dates::DocumentDateRule;
  expectEachOnce(dates::kDocumentDateRuleNames, {R::Today, R::ThisYear, R::ThisMonth, R::ThisWeek, R::WorkingRange});
  expectMemberCodes(u"FecDocumentoOk", u"modo", dates::kDocumentDateRuleNames);
}

TEST(CodeTablesTest, RateTimings) {
  expectEachOnce(calc::kRateTimingNames, {calc::RateTiming::InAdvance});
  expectMemberCodes(u"TasaIntEfeAnual", u"modo", calc::kRateTimingNames);
}

// The families no table of the documentation lists: each enumerator once, with its meaning.
TEST(CodeTablesTest, UndocumentedFamilies) {
  expectEachOnce(sql::kJetDateStyleNames, {sql::JetDateStyle::MonthFirst, sql::JetDateStyle::Regional});
  using K = dates::PayrollKind;
  expectEachOnce(dates::kPayrollKindNames, {K::Monthly, K::Fortnightly, K::TenDays, K::Weekly});
  expectEachOnce(dates::kPeriodSideNames, {dates::PeriodSide::First, dates::PeriodSide::Last});
  expectEachOnce(calc::kRoleNames, {calc::Role::Other, calc::Role::Supervisor, calc::Role::Admin});
  using D = calc::DocumentClass;
  expectEachOnce(calc::kDocumentClassNames, {D::CreditInvoice, D::CreditReturn, D::DebitNote, D::Odb, D::Other});
}

// A letter code is its one character, read as given; any other text is none of them.
TEST(CodeTablesTest, LetterCodesReadOneCharacterExactly) {
  using K = dates::PayrollKind;
  // The match is exact: lowercase "q" yields a code the family's table does not contain. Two
  // characters or an empty text give None.
  EXPECT_EQ(rt::LetterCodeOf<K>(u"Q"), K::Fortnightly);
  EXPECT_EQ(rt::LetterCodeOf<K>(u"S"), K::Weekly);
  EXPECT_EQ(dates::kPayrollKindNames.find(rt::LetterCodeOf<K>(u"q")), nullptr);
  EXPECT_EQ(rt::LetterCodeOf<K>(u"QQ"), K::None);
  EXPECT_EQ(rt::LetterCodeOf<K>(u""), K::None);
  // CodeText turns a letter code back into its one character.
  EXPECT_EQ(rt::CodeText(K::TenDays), "D");
}

}  // namespace
}  // namespace brelmix
