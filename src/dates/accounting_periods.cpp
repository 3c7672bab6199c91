// Accounting months and period types, their names and the words for a range of periods.
#include "dates/accounting_periods.hpp"

#include <array>

#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

// Accounting months: 0 the opening balances, 1-12 the calendar months (13, the closing
// period, and any other number are "CIE").
constexpr std::array<const char16_t*, 13> kMeses = {u"SAA",     u"Enero",     u"Febrero",  u"Marzo",  u"Abril",
                                                    u"Mayo",    u"Junio",     u"Julio",    u"Agosto", u"Septiembre",
                                                    u"Octubre", u"Noviembre", u"Diciembre"};

constexpr int32_t kMensual = 1;
constexpr int32_t kBimestral = 2;
constexpr int32_t kTrimestral = 3;
constexpr int32_t kSemestral = 4;
constexpr int32_t kAnual = 5;

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

String MonthName(detail::DateContext& contexto, int32_t mes, bool abreviado) {
  String& nombre = contexto.perNombre;
  nombre.clear();
  if (mes < 0 || mes > 12) {
    nombre = u"CIE";
    return nombre;
  }
  nombre = kMeses[static_cast<size_t>(mes)];
  if (abreviado) nombre = rt::Left(nombre, 3);
  return nombre;
}

int32_t PeriodNumber(detail::DateContext& contexto, int16_t mes, int32_t tipo) {
  if (mes != -1) contexto.fecMes = mes;
  if (tipo != 0) contexto.perTipo = tipo;
  const int32_t m = contexto.fecMes;
  const bool calendario = m >= 1 && m <= 12;
  int32_t& numero = contexto.perNumero;
  numero = m;
  switch (contexto.perTipo) {
    case kBimestral:
      if (calendario) numero = (m + 1) / 2;
      break;
    case kTrimestral:
      if (calendario) numero = (m + 2) / 3;
      break;
    case kSemestral:
      if (calendario) numero = (m + 5) / 6;
      break;
    case kAnual: numero = 1; break;
    default: break;
  }
  return numero;
}

String PeriodName(detail::DateContext& contexto, int16_t numero, int32_t tipo, bool abreviado) {
  if (tipo != 0) contexto.perTipo = tipo;
  if (numero != -1) contexto.perNumero = numero;
  const String n = text(contexto.perNumero);
  switch (contexto.perTipo) {
    case kMensual: return MonthName(contexto, contexto.perNumero, abreviado);
    case kBimestral: return u"BIM " + n;
    case kTrimestral: return u"TRI " + n;
    case kSemestral: return u"SEM " + n;
    case kAnual: return n;
    default: return u"Periodo:" + n;
  }
}

String PeriodRangeText(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno,
                       int16_t annoFinal, int32_t tipo, bool comparativo) {
  auto& f = contexto;
  if (perInicial != -1) f.perMesInicial = perInicial;
  if (perFinal != -1) f.perMesFinal = perFinal;
  if (anno != -1) f.fecAnno = anno;
  if (annoFinal != -1) f.perAnnoFinal = annoFinal;
  if (tipo != 0) f.perTipo = tipo;

  const String a = PeriodName(f, f.perMesInicial, 0, false);
  const String b = PeriodName(f, f.perMesFinal, 0, false);
  if (comparativo) {
    if (f.fecAnno == f.perAnnoFinal) return a + u" y " + b + u" de " + text(f.fecAnno);
    return a + u"/" + text(f.fecAnno) + u" y " + b + u"/" + text(f.perAnnoFinal);
  }
  if (f.perMesInicial == f.perMesFinal) return a + u" de " + text(f.fecAnno);
  return u"Entre: " + a + u" y " + b + u" de " + text(f.fecAnno);
}

}  // namespace brelmix::dates
