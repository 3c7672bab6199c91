// clFunc: accounting months and period types, their numbers and names, the words for a
// range of periods, and dates written with a mask.
#include <array>

#include "brelmix/clFunc.hpp"
#include "dates/date_context.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// Accounting months: 0 the opening balances, 1-12 the calendar months (13, the closing
// period, and any other number are "CIE").
constexpr std::array<const char16_t*, 13> kMeses = {
    u"SAA",   u"Enero",  u"Febrero", u"Marzo",      u"Abril",   u"Mayo",      u"Junio",
    u"Julio", u"Agosto", u"Septiembre", u"Octubre", u"Noviembre", u"Diciembre"};

constexpr int32_t kMensual = 1;
constexpr int32_t kBimestral = 2;
constexpr int32_t kTrimestral = 3;
constexpr int32_t kSemestral = 4;
constexpr int32_t kAnual = 5;

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

String clFunc::FecMesName(int32_t mes, bool abreviado) {
  auto& f = slice<detail::DateContext>();
  f.perNombre.clear();
  if (mes < 0 || mes > 12) {
    f.perNombre = u"CIE";
    return f.perNombre;
  }
  f.perNombre = kMeses[static_cast<size_t>(mes)];
  if (abreviado) f.perNombre = rt::Left(f.perNombre, 3);
  return f.perNombre;
}

int32_t clFunc::FecIdPeriodo(int16_t mes, int32_t tipo) {
  auto& f = slice<detail::DateContext>();
  if (mes != -1) f.fecMes = mes;
  if (tipo != 0) f.perTipo = tipo;
  const int32_t m = f.fecMes;
  const bool calendario = m >= 1 && m <= 12;
  f.perNumero = m;
  switch (f.perTipo) {
    case kBimestral:
      if (calendario) f.perNumero = (m + 1) / 2;
      break;
    case kTrimestral:
      if (calendario) f.perNumero = (m + 2) / 3;
      break;
    case kSemestral:
      if (calendario) f.perNumero = (m + 5) / 6;
      break;
    case kAnual:
      f.perNumero = 1;
      break;
    default:
      break;
  }
  return f.perNumero;
}

String clFunc::FecNombrePdo(int16_t numero, int32_t tipo, bool abreviado) {
  auto& f = slice<detail::DateContext>();
  if (tipo != 0) f.perTipo = tipo;
  if (numero != -1) f.perNumero = numero;
  const String n = text(f.perNumero);
  switch (f.perTipo) {
    case kMensual: return FecMesName(f.perNumero, abreviado);
    case kBimestral: return u"BIM " + n;
    case kTrimestral: return u"TRI " + n;
    case kSemestral: return u"SEM " + n;
    case kAnual: return n;
    default: return u"Periodo:" + n;
  }
}

String clFunc::FecSperiodos(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                            bool comparativo) {
  auto& f = slice<detail::DateContext>();
  if (perInicial != -1) f.perMesInicial = perInicial;
  if (perFinal != -1) f.perMesFinal = perFinal;
  if (anno != -1) f.fecAnno = anno;
  if (annoFinal != -1) f.perAnnoFinal = annoFinal;
  if (tipo != 0) f.perTipo = tipo;

  auto& funQuery = slice<detail::WorkingText>().funQuery;
  funQuery.clear();
  const String a = FecNombrePdo(f.perMesInicial, 0, false);
  const String b = FecNombrePdo(f.perMesFinal, 0, false);
  String t;
  if (comparativo) {
    if (f.fecAnno == f.perAnnoFinal) t = a + u" y " + b + u" de " + text(f.fecAnno);
    else t = a + u"/" + text(f.fecAnno) + u" y " + b + u"/" + text(f.perAnnoFinal);
  } else if (f.perMesInicial == f.perMesFinal) {
    t = a + u" de " + text(f.fecAnno);
  } else {
    t = u"Entre: " + a + u" y " + b + u" de " + text(f.fecAnno);
  }
  funQuery = std::move(t);
  return funQuery;
}

String clFunc::FecFmtMes(int16_t mes) { return rt::FormatNumber(mes, u"00"); }

// The text is read in the regional date order; for week numbers weeks begin on Sunday.
String clFunc::FecToText(const String& fecha, const String& formato) {
  return detail::reported(u"Fec to text", detail::kBoxReport, String(), [&] {
    const String t = rt::Trim(fecha);
    if (t.empty()) return fecha;
    const auto d = rt::ParseDateText(t);
    if (!d) return fecha;
    return rt::FormatDate(*d, formato, rt::WeekStart::Sunday);
  });
}

}  // namespace brelmix
