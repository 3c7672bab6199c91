#pragma once
// clArry: a small named-value store. Values are kept as texts under case-sensitive text
// keys, in insertion order, and read back as text, money, Double, Long or Boolean. The
// store (a scripting dictionary) is made by the first Iniciar, SetValor or UpValue.
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::clArry a;
//   a.SetValor(u"Tasa", u"1,5", false);
//   a.UpValue(u"Cantidad", u"12.7");
//   a.GetValDouble(u"Tasa");       // 1.5: read by the regional settings
//   a.GetValLong(u"Cantidad");     // 13: "." is the decimal point here whatever the locale
//   a.Existe(u"TASA");             // false: keys keep their case
//   a.ArrCantidad();               // 2
#include <cstdint>
#include <memory>

#include "brelmix/Currency.hpp"
#include "brelmix/Dictionary.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clArry : public Object {
 public:
  // Not started: no store yet.
  clArry();
  // Releases the store if it was started.
  ~clArry() override;
  clArry(const clArry&) = delete;
  clArry& operator=(const clArry&) = delete;

  // Each member is documented in docs/reference/clArry.md.
  bool DicIniciado() const;
  int32_t ArrCantidad() const;
  void Iniciar();
  bool Existe(const String& clave);
  void SetValor(const String& clave, const String& valor, bool limpiar);
  void UpValue(const String& clave, const String& valor);
  void QuitarItem(const String& clave);

  String GetValor(const String& clave);
  Currency GetValMoney(const String& clave);
  double GetValDouble(const String& clave);
  int32_t GetValLong(const String& clave);
  bool GetValBoolean(const String& clave);

 private:
  // The store, or nothing when not started; failure 91 when not started.
  Dictionary& store();
  bool holds(const String& clave) const;
  String storedText(const String& clave) const;

  std::unique_ptr<Dictionary> dic_;
  String lastText_;  // the text GetValMoney or GetValDouble read last
};

}  // namespace brelmix
