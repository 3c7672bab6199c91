#pragma once
// clFunc's amounts as letters (EncryptarValor), left in the working text too.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct WorkingText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Cipher {
 public:
  // --- Amounts as letters ------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/scramble/cipher_docs.cpp.
  String EncryptarValor(Currency valor);

 protected:
  explicit Cipher(detail::WorkingText& text) : text_(&text) {}

 private:
  detail::WorkingText* text_;
};

}  // namespace clfunc

}  // namespace brelmix
