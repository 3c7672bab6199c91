// Accounting months and period types, their names and the words for a range of periods.
#include "dates/accounting_periods.hpp"

#include <array>

#include "dates/period_codes.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

// Accounting months: 0 the opening balances, 1-12 the calendar months (13, the closing
// period, and any other number are "CIE").
constexpr std::array<const char16_t*, 13> kMeses = {u"SAA",     u"Enero",     u"Febrero",  u"Marzo",  u"Abril",
                                                    u"Mayo",    u"Junio",     u"Julio",    u"Agosto", u"Septiembre",
                                                    u"Octubre", u"Noviembre", u"Diciembre"};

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
  if (mes != kKeep) contexto.fecMes = mes;
  if (Given(CodeOf<PeriodType>(tipo))) contexto.perTipo = tipo;
  const int32_t m = contexto.fecMes;
  const bool calendario = m >= 1 && m <= 12;
  int32_t& numero = contexto.perNumero;
  numero = m;
  switch (CodeOf<PeriodType>(contexto.perTipo)) {
    case PeriodType::TwoMonthly:
      if (calendario) numero = (m + 1) / 2;
      break;
    case PeriodType::Quarterly:
      if (calendario) numero = (m + 2) / 3;
      break;
    case PeriodType::HalfYearly:
      if (calendario) numero = (m + 5) / 6;
      break;
    case PeriodType::Yearly: numero = 1; break;
    default: break;
  }
  return numero;
}

String PeriodName(detail::DateContext& contexto, int16_t numero, int32_t tipo, bool abreviado) {
  if (Given(CodeOf<PeriodType>(tipo))) contexto.perTipo = tipo;
  if (numero != kKeep) contexto.perNumero = numero;
  const String n = text(contexto.perNumero);
  switch (CodeOf<PeriodType>(contexto.perTipo)) {
    case PeriodType::Monthly: return MonthName(contexto, contexto.perNumero, abreviado);
    case PeriodType::TwoMonthly: return u"BIM " + n;
    case PeriodType::Quarterly: return u"TRI " + n;
    case PeriodType::HalfYearly: return u"SEM " + n;
    case PeriodType::Yearly: return n;
    default: return u"Periodo:" + n;
  }
}

String PeriodRangeText(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno,
                       int16_t annoFinal, int32_t tipo, bool comparativo) {
  auto& f = contexto;
  if (perInicial != kKeep) f.perMesInicial = perInicial;
  if (perFinal != kKeep) f.perMesFinal = perFinal;
  if (anno != kKeep) f.fecAnno = anno;
  if (annoFinal != kKeep) f.perAnnoFinal = annoFinal;
  if (Given(CodeOf<PeriodType>(tipo))) f.perTipo = tipo;

  const String a = PeriodName(f, f.perMesInicial, int32_t(PeriodType::NotGiven), false);
  const String b = PeriodName(f, f.perMesFinal, int32_t(PeriodType::NotGiven), false);
  if (comparativo) {
    if (f.fecAnno == f.perAnnoFinal) return a + u" y " + b + u" de " + text(f.fecAnno);
    return a + u"/" + text(f.fecAnno) + u" y " + b + u"/" + text(f.perAnnoFinal);
  }
  if (f.perMesInicial == f.perMesFinal) return a + u" de " + text(f.fecAnno);
  return u"Entre: " + a + u" y " + b + u" de " + text(f.fecAnno);
}

}  // namespace brelmix::dates
