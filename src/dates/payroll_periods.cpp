// clFunc: payroll periods. An identifier is the year (four digits), the month (two) and
// the sub-period (two): "yyyymm" + "01".."04"; six characters name the whole month.
// Kinds: "M" monthly, "Q" fortnightly, "S" weekly (four per month), "D" ten-day.
#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_format.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// Year or month characters of an identifier as a number: digits only (blanks around
// them aside), else failure 13.
int32_t digitsOf(StringView part) {
  const String t = rt::Trim(part);
  if (t.empty()) raise(errTypeMismatch);
  int32_t n = 0;
  for (char16_t c : t) {
    if (!rt::IsDigit(c)) raise(errTypeMismatch);
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The day d of the month of an identifier; failure 13 when no such day exists.
Date dayOf(int32_t d, int32_t mes, int32_t anno) {
  const auto fecha = rt::DayText(d, mes, anno);
  if (!fecha) raise(errTypeMismatch);
  return *fecha;
}

}  // namespace

int32_t clFunc::GetNumPeriodos(const String& tipo) {
  const String k = rt::Trim(tipo);
  if (k == u"Q") return 2;
  if (k == u"S") return 4;
  if (k == u"D") return 3;
  return 1;
}

String clFunc::GetNomPeriodo(Date fecha, const String& tipo) {
  String t;
  try {
    t = rt::FormatDate(fecha, u"yyyymm");
    const String k = rt::UCase(rt::Trim(tipo));
    const int32_t d = fecha.day();
    if (k == u"Q") return t + (d <= 15 ? u"01" : u"02");
    if (k == u"S") return t + (d <= 7 ? u"01" : d <= 15 ? u"02" : d <= 22 ? u"03" : u"04");
    if (k == u"D") return t + (d <= 10 ? u"01" : d <= 20 ? u"02" : u"03");
    if (k == u"M") return t + u"01";
  } catch (...) {
    detail::reportCurrent(u"Get Nombre periodo", detail::kBoxReport);
  }
  return t;
}

String clFunc::GetNomNextPer(const String& periodo, const String& tipo) {
  return detail::reported(u"Get Nom next per", detail::kBoxReport, String(), [&]() -> String {
    if (periodo.size() < 6) return String();
    auto mesSiguiente = [&] {
      int32_t y = digitsOf(rt::Mid(periodo, 1, 4));
      int32_t m = digitsOf(rt::Mid(periodo, 5, 2));
      if (m == 12) {
        m = 1;
        ++y;
      } else {
        ++m;
      }
      return rt::IntegerToText(y) + FecFmtMes(static_cast<int16_t>(m)) + u"01";
    };
    const String k = rt::Trim(tipo);
    const String s = rt::Right(periodo, 2);
    const String mes = rt::Left(periodo, 6);
    if (k == u"Q") return s == u"02" ? mesSiguiente() : mes + u"02";
    if (k == u"S") {
      if (s == u"01") return mes + u"02";
      if (s == u"02") return mes + u"03";
      if (s == u"03") return mes + u"04";
      return mesSiguiente();
    }
    if (k == u"D") {
      if (s == u"01") return mes + u"02";
      if (s == u"02") return mes + u"03";
      return mesSiguiente();
    }
    return mesSiguiente();
  });
}

// No step back crosses into the previous month: the first sub-period gives "".
String clFunc::GetNomPerAnterior(const String& periodo, const String& tipo) {
  return detail::reported(u"Get periodo Ant", detail::kBoxReport, String(), [&]() -> String {
    if (periodo.size() < 6) return String();
    const String k = rt::Trim(tipo);
    const String s = rt::Right(rt::Trim(periodo), 2);
    const String mes = rt::Left(periodo, 6);
    if (k == u"Q") {
      if (s == u"02") return mes + u"01";
    } else if (k == u"S") {
      if (s == u"02") return mes + u"01";
      if (s == u"03") return mes + u"02";
      if (s == u"04") return mes + u"03";
    } else if (k == u"D") {
      if (s == u"02") return mes + u"01";
      if (s == u"03") return mes + u"02";
    }
    return String();
  });
}

// A too-short identifier answers with today's date, without the time of day, as the
// date context keeps its clock readings.
Date clFunc::GetNomRango(const String& periodo, const String& tipo, int16_t extremo) {
  Date resultado;
  try {
    const String p = rt::Trim(periodo);
    if (p.size() < 6) {
      resultado = platform::clock().now().dateOnly();
      return resultado;
    }
    const int32_t mes = digitsOf(rt::Mid(p, 5, 2));
    const int32_t anno = digitsOf(rt::Mid(p, 1, 4));
    const String k = rt::UCase(rt::Trim(tipo));
    auto ultimo = [&] { return FecUltimoDia(Date{}, static_cast<int16_t>(mes), static_cast<int16_t>(anno)); };
    if ((k == u"D" || k == u"Q" || k == u"S") && p.size() != 8) {
      resultado = extremo == 0 ? dayOf(1, mes, anno) : ultimo();
      return resultado;
    }
    const String s = rt::Mid(p, 7, 2);
    if (extremo == 0) {
      int32_t d = 1;
      if (k == u"Q") d = s == u"01" ? 1 : 16;
      else if (k == u"S") d = s == u"01" ? 1 : s == u"02" ? 8 : s == u"03" ? 16 : 23;
      else if (k == u"D") d = s == u"01" ? 1 : s == u"02" ? 11 : 21;
      resultado = dayOf(d, mes, anno);
    } else {
      int32_t d = 0;  // 0: the month's last day
      if (k == u"Q") d = s == u"01" ? 15 : 0;
      else if (k == u"S") d = s == u"01" ? 7 : s == u"02" ? 15 : s == u"03" ? 22 : 0;
      else if (k == u"D") d = s == u"01" ? 10 : s == u"02" ? 20 : 0;
      resultado = d == 0 ? ultimo() : dayOf(d, mes, anno);
    }
  } catch (...) {
    detail::reportCurrent(u"Get Rango", detail::kBoxReport);
  }
  return resultado;
}

bool clFunc::PerFindeMes(const String& periodo, const String& tipo) {
  return detail::reported(u"Per Fin de mes", detail::kBoxReport, false, [&] {
    if (periodo.size() < 6) return false;
    const String k = rt::Trim(tipo);
    const String s = rt::Right(rt::Trim(periodo), 2);
    if (k == u"Q") return s == u"02";
    if (k == u"S") return s == u"04";
    if (k == u"D") return s == u"03";
    return true;
  });
}

bool clFunc::PerCalcFinMes(bool calcular, const String& periodo, const String& tipo) {
  if (!calcular) return false;
  if (rt::Trim(tipo) == u"M") return false;
  return PerFindeMes(periodo, tipo);
}

}  // namespace brelmix
