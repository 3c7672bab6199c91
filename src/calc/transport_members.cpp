// The transport, fuel and document members of clFunc.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "calc/authorization.hpp"
#include "calc/documents.hpp"
#include "calc/person_names.hpp"
#include "calc/transport.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "sql/query_texts.hpp"

namespace brelmix {

namespace {

// Shows the box of a finding: a question lets the user go on with Yes, a warning never.
bool settle(const calc::Hallazgo& hallazgo) {
  if (!hallazgo) return true;
  const int32_t respuesta = MsgBox(hallazgo->prompt, hallazgo->flags, hallazgo->title);
  return hallazgo->flags == detail::kBoxWarningYesNoCancel && respuesta == vbYes;
}

}  // namespace

bool clFunc::FletesOk(bool requerido, Currency flete, const String& destino, bool ofrecerContinuar) {
  return settle(calc::FletesOk(requerido, flete, destino, ofrecerContinuar));
}

double clFunc::PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea) {
  return calc::PesoFlete(pesoTotal, cantidadTotal, cantidadLinea);
}

bool clFunc::ValidaPesoTon(double peso, const String& unidad) { return settle(calc::ValidaPesoTon(peso, unidad)); }

bool clFunc::PlacaVehOk(const String& placa) {
  return detail::reported(u"placa veh Ok", detail::kBoxReport, false, [&] { return settle(calc::PlacaVehOk(placa)); });
}

bool clFunc::PlacaRemqOk(const String& placa, bool ofrecerContinuar) {
  return settle(calc::PlacaRemqOk(placa, ofrecerContinuar));
}

bool clFunc::RequierePedido(const String& codigo, bool ofrecerContinuar) {
  return settle(calc::RequierePedido(codigo, ofrecerContinuar));
}

double clFunc::GalonesSurtidor(double inicial, double final, double capacidad) {
  return calc::GalonesSurtidor(inicial, final, capacidad);
}

double clFunc::VolRectangulo(double largo, double ancho, double alto) {
  return calc::VolRectangulo(largo, ancho, alto);
}

double clFunc::VolCilindro(double diametro, double alto) { return calc::VolCilindro(diametro, alto); }

bool clFunc::ValidaRegimen(const String& regimen, const String& tipoPersona) {
  return settle(calc::ValidaRegimen(regimen, tipoPersona));
}

String clFunc::GetTipoDocNoInvent() { return calc::kTipoDocNoInvent; }
String clFunc::GetTipoDocFco() { return calc::kTipoDocFco; }
String clFunc::GetTipoDocDfo() { return calc::kTipoDocDfo; }
String clFunc::GetTipoDocFcr() { return calc::kTipoDocFcr; }
String clFunc::GetTipoDocDfc() { return calc::kTipoDocDfc; }

int16_t clFunc::NivelCuentaPuc(const String& cuenta) { return calc::NivelCuentaPuc(cuenta); }

bool clFunc::DocQuery(const String& tipoDoc) {
  auto& q = slice<detail::QueryTexts>();
  const std::optional<calc::DocTable> t = calc::DocumentTable(tipoDoc);
  q.funQryTable = t ? t->tabla : calc::kDocDesconocido;
  q.funQryNumero = t ? t->numero : calc::kDocDesconocido;
  q.funQryTipo = t ? t->tipo : calc::kDocDesconocido;
  return t.has_value();
}

bool clFunc::SeparaNombres(const String& nombres) {
  auto& n = slice<detail::PersonNames>();
  n.reset();
  try {
    n.nombres = calc::SeparaNombres(nombres);
    return true;
  } catch (...) {
    n.reset();
    detail::showOwnBox(u"Error en función SEPARA NOMBRES: ");
    return false;
  }
}

String clFunc::FunPrimerNombre() const { return slice<detail::PersonNames>().nombres.primero; }
String clFunc::FunSegundoNombre() const { return slice<detail::PersonNames>().nombres.segundo; }

int32_t clFunc::GetNumAutoriza(Date fecha, const String& tipoDoc, const String& rol, const String& empresa,
                               const String& sucursal, const String& usuario, const String& documento, int16_t factor) {
  constexpr int16_t kSinFactor = -1;
  const int32_t f = factor == kSinFactor ? GetNumRandom(9, 3) : factor;
  return calc::NumeroAutorizacion({fecha, tipoDoc, rol, empresa, sucursal, usuario, documento, f});
}

}  // namespace brelmix
