#pragma once
// The parameters of a member read back from its signature as the registry describes it
// ("Function Unir(a As String, Optional separador As String = \"-\") As String"): names
// for keyword arguments, which ones are written back, and the values omitted ones stand
// for.
#include <vector>

#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::python {

// The parameter types of late-bound members, as the registry names them.
enum class ParamType : unsigned char { Variant, String, Integer, Long, Double, Currency, Date, Boolean, Object };

struct Parameter {
  String name;
  String type;  // "String", "Long", "Variant", ...
  ParamType kind = ParamType::Variant;
  bool optional = false;
  bool byRef = false;
  Value defaultValue;  // what an omitted optional argument stands for
};

// The parameters between the signature's parentheses, in order. Texts in quotes may hold
// commas and parentheses.
std::vector<Parameter> parseParameters(StringView signature);

// The type named in a signature ("Dictionary" and any class name are objects).
ParamType paramType(StringView type);

// A default value as written in a signature: "text" (with "" for a quote), True, False,
// Empty, Null, Nothing, #date#, or a number (with a point or a comma for decimals).
Value parseLiteral(StringView text);

}  // namespace brelmix::python
