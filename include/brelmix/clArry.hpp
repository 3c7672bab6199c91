#pragma once
// clArry: a small named-value store. Values are kept as texts under case-sensitive text
// keys, in insertion order, and read back as text, money, Double, Long or Boolean. The
// store (a scripting dictionary) is made by the first Iniciar, SetValor or UpValue.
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

  // Whether the store exists.
  bool DicIniciado() const;
  // The number of entries; 0 when not started.
  int32_t ArrCantidad() const;
  // Makes the store if needed, then empties it.
  void Iniciar();
  // Whether a non-blank key is stored (exactly as given).
  bool Existe(const String& clave);
  // Adds a new entry, emptying the store first when limpiar is true. A key already stored
  // is reported (Abort, Retry, Ignore) and keeps its value.
  void SetValor(const String& clave, const String& valor, bool limpiar);
  // Stores a value, replacing the key's value; the key moves to the end of the order.
  void UpValue(const String& clave, const String& valor);
  // Removes one entry, or every entry with the key "ALL".
  void QuitarItem(const String& clave);

  // The stored text, or "".
  String GetValor(const String& clave);
  // The stored text read as a locale number (money / Double); 0 when blank or not a number.
  Currency GetValMoney(const String& clave);
  double GetValDouble(const String& clave);
  // The leading-number value of the stored text ("." is the decimal point whatever the
  // locale), rounded half to even; 0 when the key is absent.
  int32_t GetValLong(const String& clave);
  // Whether the stored text is a number other than 0; a text that is not a number is
  // reported and gives false.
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
