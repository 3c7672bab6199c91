#pragma once
// clEncry: a short text scrambled and back, to keep it out of casual reading. This is a
// keyed substitution, NOT encryption: anyone who knows the fixed substitution reads the
// text, and the key travels in the scrambled text itself. Each scrambling draws a new key,
// so the same text scrambles differently on each call and every form unscrambles to the
// same clear text.
//
// Example:
//
//   brelmix::clEncry e;
//   e.Encrytar(u"clave123");
//   brelmix::String s = e.EnyNuevaCadena();   // 9 characters, different on each call
//   e.EnyCadena();                            // u"321evalc": left reversed
//   e.Decrytar(s);
//   e.EnyNuevaCadena();                       // u"clave123"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clEncry : public Object {
 public:
  // Creating one sets the module label of error reports to "Encryp Cad"; releasing one
  // clears it.
  clEncry();
  ~clEncry() override;
  clEncry(const clEncry&) = delete;
  clEncry& operator=(const clEncry&) = delete;

  // Each member is documented in docs/reference/clEncry.md.
  void Encrytar(const String& texto = u"");
  void Decrytar(const String& texto = u"");

  String EnyCadena() const;
  void EnyCadena(const String& valor);
  String EnyNuevaCadena() const;
  void EnyNuevaCadena(const String& valor);

 private:
  String cadena_;
  String nueva_;
};

}  // namespace brelmix
