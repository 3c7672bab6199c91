#pragma once
// Where each kind of document is stored: the table of a document code, the name of its
// number field and of its type field, for hosts that build their statements from them.
#include <optional>

#include "brelmix/String.hpp"

namespace brelmix::calc {

struct DocTable {
  StringView tabla;
  StringView numero;
  StringView tipo;
};

// The table of a document code (trimmed, upper-cased); nullopt for a code that has none.
std::optional<DocTable> DocumentTable(StringView codigo);

// What an unknown code leaves in the three names.
inline constexpr char16_t kDocDesconocido[] = u"¿?";

}  // namespace brelmix::calc
