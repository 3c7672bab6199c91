#pragma once
// A class registered only in the tests ("Pruebas.Sonda"), with one member per kind of
// parameter: each conversion, by-reference parameters (none of the library's members takes
// one yet), optional parameters, an object parameter and properties.
#include <memory>

#include "brelmix/Error.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::test {

class Probe : public Object {
 public:
  int16_t Entero(int16_t v) { return v; }
  int32_t Largo(int32_t v) { return v; }
  double Doble(double v) { return v; }
  Currency Moneda(Currency v) { return v; }
  Date Fecha(Date v) { return v; }
  bool Logico(bool v) { return v; }
  String Texto(const String& v) { return v; }
  Value Variante(const Value& v) { return v; }

  void Duplicar(int32_t& n) { n *= 2; }
  void Anexar(String& s, const String& sufijo) { s += sufijo; }
  void Vaciar(Value& v) { v = Value(); }
  void Sumar(int32_t& total, int32_t paso) { total += paso; }
  // A function with by-reference results: false, and neither written, for a divisor 0.
  bool Dividir(int32_t dividendo, int32_t divisor, int32_t& cociente, int32_t& resto) {
    if (divisor == 0) return false;
    cociente = dividendo / divisor;
    resto = dividendo % divisor;
    return true;
  }
  void DuplicarYFallar(int32_t& n) {
    n *= 2;
    raise(errInvalidCall);
  }

  String Unir(const String& a, const String& separador, int16_t veces) {
    String out = a;
    for (int16_t i = 1; i < veces; ++i) out += separador + a;
    return out;
  }

  // Fills a host list control the way the library reaches host objects: by member name.
  int32_t Llenar(std::shared_ptr<Object> lista, int16_t cuantos) {
    if (!lista) raise(errObjectNotSet);
    for (int16_t i = 1; i <= cuantos; ++i) {
      Value item[] = {Value(u"elemento " + CStr(Value(i)))};
      lista->Invoke(u"AddItem", CallKind::Method, item);
    }
    return CLng(lista->Invoke(u"ListCount", CallKind::PropertyGet, {}));
  }

  String Nombre() const { return nombre_; }
  void Nombre(const String& v) { nombre_ = v; }
  int16_t Solo() const { return 7; }

  void Falla() { raise(errDivisionByZero); }

 private:
  String nombre_ = u"inicial";
};

// A class derived from a registered one, not registered itself.
class ProbeHija : public Probe {};

}  // namespace brelmix::test
