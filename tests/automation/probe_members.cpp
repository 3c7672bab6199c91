// The tests' own class, registered for late-bound calls as a library class is.
#include "tests/automation/Probe.hpp"

#include "automation/registry.hpp"
#include "binding/members.hpp"

namespace brelmix::test {
namespace {

using automation::opt;

// Each name after the member pointer names a parameter, in order. opt marks a parameter optional,
// with or without a default. The late-bound tests rely on these exact names and defaults.
void probeMembers(automation::Members<Probe>& m) {
  m.method(u"Entero", &Probe::Entero, u"v");
  m.method(u"Largo", &Probe::Largo, u"v");
  m.method(u"Doble", &Probe::Doble, u"v");
  m.method(u"Moneda", &Probe::Moneda, u"v");
  m.method(u"Fecha", &Probe::Fecha, u"v");
  m.method(u"Logico", &Probe::Logico, u"v");
  m.method(u"Texto", &Probe::Texto, u"v");
  m.method(u"Variante", &Probe::Variante, u"v");
  m.method(u"Duplicar", &Probe::Duplicar, u"n");
  m.method(u"Anexar", &Probe::Anexar, u"s", u"sufijo");
  m.method(u"Vaciar", &Probe::Vaciar, u"v");
  // total has no default, yet the late-bound tests call Sumar with no arguments at all.
  m.method(u"Sumar", &Probe::Sumar, opt(u"total"), opt(u"paso", int32_t{1}));
  m.method(u"Dividir", &Probe::Dividir, u"dividendo", u"divisor", u"cociente", u"resto");
  m.method(u"DuplicarYFallar", &Probe::DuplicarYFallar, u"n");
  m.method(u"Unir", &Probe::Unir, u"a", opt(u"separador", u"-"), opt(u"veces", int16_t{2}));
  m.method(u"Llenar", &Probe::Llenar, u"lista", u"cuantos");
  m.property(u"Nombre", &Probe::Nombre, &Probe::Nombre);
  // readOnly gives Solo only a read form, so assigning it fails with errNoSuchMember.
  m.readOnly(u"Solo", &Probe::Solo);
  m.method(u"Falla", &Probe::Falla);
}
// Entered beside the library's classes when the test program starts.
const bool probeRegistered = (automation::classTable().add<Probe>(u"Pruebas.Sonda", probeMembers), true);

}  // namespace
}  // namespace brelmix::test
