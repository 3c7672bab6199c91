#pragma once
// The codes of the date members' periods, as the rules read them (runtime/code_names.hpp):
// the period types of the accounting calendar, the kinds of payroll period, the checks of
// a chosen period and of a document's date, and the "not given" of a month, year or period
// number.
#include <cstdint>

#include "runtime/code_names.hpp"

namespace brelmix::dates {

using rt::CodeOf;
using rt::LetterCodeOf;

// A month, year or period number a member was not given: the context's value stays.
inline constexpr int32_t kKeep = -1;

// The accounting month after December: the year-end closing period (31 December only).
// Month 0 is the opening balances.
inline constexpr int16_t kClosingMonth = 13;

// The period types (PerTipo and the tipo arguments). 0 is "not given" to the setters, which
// then keep PerTipo; a rule that reads 0 or a code no enumerator names takes its default
// branch.
enum class PeriodType : int32_t {
  NotGiven = 0,
  Monthly = 1,
  TwoMonthly = 2,
  Quarterly = 3,
  HalfYearly = 4,
  Yearly = 5,
};

inline constexpr auto kPeriodTypeNames = rt::CodeNamesOf<PeriodType>({
    {PeriodType::Monthly, "Monthly", "monthly (12 periods)"},
    {PeriodType::TwoMonthly, "TwoMonthly", "two-monthly (6)"},
    {PeriodType::Quarterly, "Quarterly", "quarterly (4)"},
    {PeriodType::HalfYearly, "HalfYearly", "half-yearly (2)"},
    {PeriodType::Yearly, "Yearly", "yearly (1)"},
    {PeriodType::NotGiven, "NotGiven", "not given: PerTipo stays as it is (setters)"},
});

// A period type a setter was given: anything but NotGiven.
constexpr bool Given(PeriodType tipo) { return tipo != PeriodType::NotGiven; }

// The kinds of payroll period, by their letter: a month of one, two, three or four
// sub-periods. Any other text is a month of one.
enum class PayrollKind : char16_t {
  None = 0,
  Monthly = u'M',
  Fortnightly = u'Q',
  TenDays = u'D',
  Weekly = u'S',
};

inline constexpr auto kPayrollKindNames = rt::CodeNamesOf<PayrollKind>(
    {
        {PayrollKind::Monthly, "Monthly", "monthly: one period a month (sub-period \"01\")"},
        {PayrollKind::Fortnightly, "Fortnightly", "fortnightly: \"01\" days 1-15, \"02\" the rest"},
        {PayrollKind::TenDays, "TenDays", "ten-day: \"01\" days 1-10, \"02\" 11-20, \"03\" the rest"},
        {PayrollKind::Weekly, "Weekly", "weekly: \"01\" days 1-7, \"02\" 8-15, \"03\" 16-22, \"04\" the rest"},
    },
    "a month of one period");

// The end of a payroll period a rule asks for (GetNomRango's extremo): the first day, or
// the last (-1 and any other code).
enum class PeriodSide : int16_t { First = 0, Last = -1 };

inline constexpr auto kPeriodSideNames = rt::CodeNamesOf<PeriodSide>(
    {
        {PeriodSide::First, "First", "the first day"},
        {PeriodSide::Last, "Last", "the last day"},
    },
    "the last day");

// What PeriodVerdict checks of a chosen period and its year.
enum class PeriodCheck : int32_t { PeriodOnly = 1, YearOnly = 2 };

inline constexpr auto kPeriodCheckNames = rt::CodeNamesOf<PeriodCheck>(
    {
        {PeriodCheck::PeriodOnly, "PeriodOnly", "the period only"},
        {PeriodCheck::YearOnly, "YearOnly", "the year only"},
    },
    "both");

// What a document's date is held to (DocumentDateVerdict's modo, one letter, any case).
enum class DocumentDateRule : char16_t {
  None = 0,
  Today = u'D',
  ThisYear = u'A',
  ThisMonth = u'M',
  ThisWeek = u'S',
  WorkingRange = u'R',
};

inline constexpr auto kDocumentDateRuleNames = rt::CodeNamesOf<DocumentDateRule>(
    {
        {DocumentDateRule::Today, "Today", "the same day"},
        {DocumentDateRule::ThisMonth, "ThisMonth", "the same month and year"},
        {DocumentDateRule::ThisWeek, "ThisWeek", "the same week (\"ww\", weeks from Sunday) of the same year"},
        {DocumentDateRule::ThisYear, "ThisYear", "the same year"},
        {DocumentDateRule::WorkingRange, "WorkingRange", "within the working range `FecInicial`..`FecFinal`"},
    },
    "a failure (reported)");

}  // namespace brelmix::dates
