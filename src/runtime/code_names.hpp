#pragma once
// The numeric (or letter) codes the members take, as the rules read them. Each family of
// codes is an enum class beside the rule that reads it, with one table of its enumerators'
// names and meanings; the documentation's shared code tables are made from these tables,
// so a meaning is written once.
//
//   enum class Engine : int32_t { Jet = 1, Server = 2 };
//   inline constexpr auto kEngineNames = rt::CodeNamesOf<Engine>(
//       {{Engine::Jet, "Jet", "desktop databases"}, {Engine::Server, "Server", "SQL Server"}},
//       "treated as Jet");
//
//   const Engine e = rt::CodeOf<Engine>(motor);  // a member's integer, at its edge
//   kEngineNames.find(e)->meaning;               // "desktop databases" for 1; nullptr for 7
//   rt::CodeText(Engine::Server);                // "2"
//
// A member turns its integer into the family's enum with CodeOf; a code no enumerator names
// keeps its value and takes the rule's default branch, exactly as the integer did.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "brelmix/String.hpp"

namespace brelmix::rt {

template <class Code>
constexpr Code CodeOf(int32_t code) {
  return static_cast<Code>(code);
}

// The code of a family of letters a text names, read exactly as given (the caller trims or
// upper-cases it as its rule does): a text of one character is that character's code, any
// other text the family's 0 (which no letter names).
template <class Code>
constexpr Code LetterCodeOf(StringView text) {
  return text.size() == 1 ? static_cast<Code>(text.front()) : Code{};
}

// One enumerator of a family: its name in the code and what it means (UTF-8, as the
// documentation shows it).
template <class Code>
struct CodeName {
  Code code{};
  std::string_view name;
  std::string_view meaning;
};

// The table of a family: its enumerators in the order the documentation lists them, and
// what a code none of them names does ("" when the family does not say).
template <class Code, std::size_t N>
struct CodeNames {
  std::array<CodeName<Code>, N> names{};
  std::string_view other;

  constexpr const CodeName<Code>* find(Code code) const {
    for (const CodeName<Code>& n : names)
      if (n.code == code) return &n;
    return nullptr;
  }
  constexpr auto begin() const { return names.begin(); }
  constexpr auto end() const { return names.end(); }
};

template <class Code, std::size_t N>
constexpr CodeNames<Code, N> CodeNamesOf(const CodeName<Code> (&names)[N], std::string_view other = {}) {
  CodeNames<Code, N> out;
  for (std::size_t i = 0; i < N; ++i) out.names[i] = names[i];
  out.other = other;
  return out;
}

// A code as the host writes it: the number, or the letter of a family of letters.
template <class Code>
std::string CodeText(Code code) {
  using Under = std::underlying_type_t<Code>;
  if constexpr (std::is_same_v<Under, char> || std::is_same_v<Under, char16_t>)
    return std::string(1, static_cast<char>(code));
  else
    return std::to_string(static_cast<int64_t>(code));
}

}  // namespace brelmix::rt
