#pragma once
// The validation message convention. A validator that finds a value wrong tells the user
// in a warning box (flags 48, OK only; its answer is not used) with a fixed title, and
// returns false with or without the box. The prompt names the field upper-cased between
// single quotes, usually as "El campo o variable 'NOMBRE' ..."; a second line is joined by
// CR LF. Unexpected failures inside a validator go through the common error report
// instead.
#include <optional>

#include "brelmix/String.hpp"

namespace brelmix::validation {

// The titles of validation boxes.
inline constexpr char16_t kTitleValidation[] = u"Mensaje de Validación";
inline constexpr char16_t kTitleValidationLower[] = u"Mensaje de validación";
inline constexpr char16_t kTitleOutOfRange[] = u"Valor fuera del rango permitido";
inline constexpr char16_t kTitleInvalid[] = u"Valor inválido";

// The usual second line.
inline constexpr char16_t kTypeAgain[] = u"Escriba un valor correcto en este campo";

// What a validator tells the user about a wrong value.
struct Message {
  String prompt;
  StringView title;
};

// A rule's finding: the message for a wrong value, nothing when the value passes.
using Verdict = std::optional<Message>;

// The field's name as prompts show it: upper-cased by the locale.
String fieldName(StringView campo);
// "El campo o variable '" + the field's name + rest; rest begins with the closing quote.
String aboutField(StringView campo, StringView rest);
// Two lines joined by CR LF.
String twoLines(StringView first, StringView second);

// The end of every validator: when the rule found the value wrong, shows its message if
// mostrar is true and returns false; otherwise returns true.
bool settle(const Verdict& verdict, bool mostrar);
// Shows the message box of a finding.
void tell(const Message& message);

}  // namespace brelmix::validation
