// The transport, fuel and document members of clFunc.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/Calculations.hpp"
#include "calc/authorization.hpp"
#include "calc/document_tables.hpp"
#include "calc/person_names.hpp"
#include "calc/transport.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "numbers/text_helpers.hpp"
#include "sql/query_texts.hpp"

namespace brelmix {

clfunc::Calculations::Calculations(detail::QueryTexts& queries)
    : names_(std::make_unique<detail::PersonNames>()), queries_(&queries) {
  names_->reset();
}
clfunc::Calculations::~Calculations() = default;

namespace {

// Shows the box of a finding: a question lets the user go on with Yes, a warning never.
bool settle(const calc::Hallazgo& hallazgo) {
  if (!hallazgo) return true;
  const int32_t respuesta = MsgBox(hallazgo->prompt, hallazgo->flags, hallazgo->title);
  return hallazgo->flags == detail::kBoxWarningYesNoCancel && respuesta == vbYes;
}

}  // namespace

bool clfunc::Calculations::FletesOk(bool requerido, Currency flete, const String& destino, bool ofrecerContinuar) {
  return settle(calc::FletesOk(requerido, flete, destino, ofrecerContinuar));
}

double clfunc::Calculations::PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea) {
  return calc::PesoFlete(pesoTotal, cantidadTotal, cantidadLinea);
}

bool clfunc::Calculations::ValidaPesoTon(double peso, const String& unidad) {
  return settle(calc::ValidaPesoTon(peso, unidad));
}

bool clfunc::Calculations::PlacaVehOk(const String& placa) {
  return detail::reported(u"placa veh Ok", detail::kBoxReport, false, [&] { return settle(calc::PlacaVehOk(placa)); });
}

bool clfunc::Calculations::PlacaRemqOk(const String& placa, bool ofrecerContinuar) {
  return settle(calc::PlacaRemqOk(placa, ofrecerContinuar));
}

bool clfunc::Calculations::RequierePedido(const String& codigo, bool ofrecerContinuar) {
  return settle(calc::RequierePedido(codigo, ofrecerContinuar));
}

double clfunc::Calculations::GalonesSurtidor(double inicial, double final, double capacidad) {
  return calc::GalonesSurtidor(inicial, final, capacidad);
}

double clfunc::Calculations::VolRectangulo(double largo, double ancho, double alto) {
  return calc::VolRectangulo(largo, ancho, alto);
}

double clfunc::Calculations::VolCilindro(double diametro, double alto) { return calc::VolCilindro(diametro, alto); }

bool clfunc::Calculations::ValidaRegimen(const String& regimen, const String& tipoPersona) {
  return settle(calc::ValidaRegimen(regimen, tipoPersona));
}

String clfunc::Calculations::GetTipoDocNoInvent() { return calc::kTipoDocNoInvent; }
String clfunc::Calculations::GetTipoDocFco() { return calc::kTipoDocFco; }
String clfunc::Calculations::GetTipoDocDfo() { return calc::kTipoDocDfo; }
String clfunc::Calculations::GetTipoDocFcr() { return calc::kTipoDocFcr; }
String clfunc::Calculations::GetTipoDocDfc() { return calc::kTipoDocDfc; }

int16_t clfunc::Calculations::NivelCuentaPuc(const String& cuenta) { return calc::NivelCuentaPuc(cuenta); }

bool clfunc::Calculations::DocQuery(const String& tipoDoc) {
  auto& q = *queries_;
  const std::optional<calc::DocTable> t = calc::DocumentTable(tipoDoc);
  q.funQryTable = t ? t->tabla : calc::kDocDesconocido;
  q.funQryNumero = t ? t->numero : calc::kDocDesconocido;
  q.funQryTipo = t ? t->tipo : calc::kDocDesconocido;
  return t.has_value();
}

bool clfunc::Calculations::SeparaNombres(const String& nombres) {
  auto& n = *names_;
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

String clfunc::Calculations::FunPrimerNombre() const { return names_->nombres.primero; }
String clfunc::Calculations::FunSegundoNombre() const { return names_->nombres.segundo; }

int32_t clfunc::Calculations::GetNumAutoriza(Date fecha, const String& tipoDoc, const String& rol,
                                             const String& empresa, const String& sucursal, const String& usuario,
                                             const String& documento, int16_t factor) {
  constexpr int16_t kSinFactor = -1;
  const int32_t f = factor == kSinFactor ? numbers::GetNumRandom(9, 3) : factor;
  return calc::NumeroAutorizacion({fecha, tipoDoc, rol, empresa, sucursal, usuario, documento, f});
}

}  // namespace brelmix
