#pragma once
// clNumLet: a money amount written in Spanish words, as cheques and commercial documents
// carry it: «MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. ».
//
// Example:
//
//   brelmix::clNumLet n;
//   n.NumeroALetras(brelmix::Currency::fromDouble(1234.5));
//   n.nlLetras();     // u"MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. "
//   n.nlPesos();      // Currency 1234
//   n.nlCentavos();   // u"50"
#include "brelmix/Currency.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clNumLet : public Object {
 public:
  // Creating one sets the module label of error reports to "Numeric to Word"; releasing
  // one clears it.
  clNumLet();
  ~clNumLet() override;
  clNumLet(const clNumLet&) = delete;
  clNumLet& operator=(const clNumLet&) = delete;

  // Each member is documented in docs/reference/clNumLet.md.
  void NumeroALetras(Currency valor);
  void PesosYcentavos();

  Currency nlValor() const;
  void nlValor(Currency valor);
  String nlLetras() const;
  Currency nlPesos() const;
  String nlCentavos() const;

 private:
  Currency nlValor_;
  String nlLetras_;
  Currency nlPesos_;
  String nlCentavos_;
  String texto_;  // the text being written, kept to reuse its buffer
};

}  // namespace brelmix
