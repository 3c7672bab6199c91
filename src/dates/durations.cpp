// Durations: "h:mm" texts and days in words.
#include "dates/durations.hpp"

#include "runtime/calendar.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

Date AddDuration(Date fecha, StringView hora) {
  if (rt::IsBlank(hora)) return fecha;
  const int64_t p = rt::InStr(hora, u":");
  int32_t horas;
  int32_t minutos = 0;
  if (p > 0) {
    horas = rt::ToLong(rt::Val(rt::Left(hora, p - 1)));
    minutos = rt::ToLong(rt::Val(rt::Mid(hora, p + 1)));
  } else {
    horas = rt::ToLong(rt::Val(hora));
  }
  // Hours and minutes are Longs: a total beyond that range overflows.
  return rt::AddMinutes(fecha, rt::ToLong(static_cast<double>(static_cast<int64_t>(horas) * 60 + minutos)));
}

double DecimalHours(StringView hora, StringView separador) {
  constexpr double kNotATime = -1;
  if (hora.empty()) return kNotATime;
  if (hora == u"0") return 0;
  const int64_t p = rt::InStr(hora, u":");
  if (p <= 1) return kNotATime;
  String hh = rt::Left(hora, p - 1);
  const String mm = rt::Mid(hora, p + 1);
  if (hh.empty() || !rt::IsNumeric(hh)) hh = u"0";
  const double x = rt::ParseLocaleNumber(mm).value_or(0.0);
  if (x < 0 || x >= 60) return kNotATime;
  const double centesimas = rt::RoundHalfEven(x / 60 * 100);
  return rt::LocaleNumber(hh + String(separador) + rt::FormatNumber(centesimas, u"00"));
}

String DurationInWords(int32_t dias) {
  if (dias <= 0) return text(dias) + u" días";
  if (dias == 1) return u"1 día";
  if (dias < 30) return text(dias) + u" días";
  if (dias == 30 || dias == 31) return u"1 mes";
  const int32_t resto = dias % 30;
  const int32_t meses = (dias - resto) / 30;
  String t;
  if (meses < 12) {
    t = text(meses) + (meses == 1 ? u" mes" : u" meses");
  } else if (meses == 12) {
    t = u"1 año";
  } else {
    const int32_t restoMeses = meses % 12;
    const int32_t annos = (meses - restoMeses) / 12;
    t = text(annos) + (annos == 1 ? u" año" : u" años");
    if (restoMeses == 1)
      t += u" 1 mes";
    else if (restoMeses > 1)
      t += u" " + text(restoMeses) + u" meses";
  }
  if (resto == 1)
    t += u" 1 día";
  else if (resto > 1)
    t += u" " + text(resto) + u" días";
  return t;
}

}  // namespace brelmix::dates
