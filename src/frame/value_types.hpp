#pragma once
// The value kinds a member is told a value has: how the SQL literal builder writes it
// (sql/date_literals.hpp, Fmto) and how a field validator checks it
// (validation/field_validation.hpp), so that a field is described by one code.
#include <cstdint>

#include "runtime/code_names.hpp"

namespace brelmix::detail {

enum class ValueType : int32_t { Date = 1, DateAndTime = 2, Number = 4, Text = 5, DateOfRecord = 6 };

// The meanings are the literal builder's; the validators check a number as a locale number
// and the three date kinds as dates.
inline constexpr auto kValueTypeNames = rt::CodeNamesOf<ValueType>(
    {
        {ValueType::Date, "Date",
         "date (also 2 and 6): a literal of the engine; \"NULL\" stays as written; an empty or invalid date gives "
         "Null"},
        {ValueType::DateAndTime, "DateAndTime", "date"},
        {ValueType::Number, "Number", "number: the first \",\" becomes \".\""},
        {ValueType::Text, "Text",
         "text: trimmed and put between apostrophes (a run of apostrophes inside is made even, so it cannot end the "
         "literal)"},
        {ValueType::DateOfRecord, "DateOfRecord", "date"},
    },
    "the trimmed text as it is");

// One of the three date kinds.
constexpr bool IsDateType(ValueType tipo) {
  return tipo == ValueType::Date || tipo == ValueType::DateAndTime || tipo == ValueType::DateOfRecord;
}

}  // namespace brelmix::detail
