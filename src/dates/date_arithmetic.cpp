// clFunc: date arithmetic. Adding days, months and payroll periods; differences in days,
// years, hours and hours-and-minutes; first and last day of a month; week dates; due
// dates; year checks; "h:mm" durations; durations in words; the busy pause.
#include <algorithm>
#include <chrono>
#include <thread>

#include "brelmix/Error.hpp"
#include "brelmix/Events.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/civil.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

constexpr char16_t kValidationTitle[] = u"Mensaje de validación";

// A count the hosts receive as a Long: beyond its range is failure 6. Every count here is
// far below 2^53, so the Double it passes through holds it exactly.
int32_t toLong(int64_t n) { return rt::ToLong(static_cast<double>(n)); }

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

Date clFunc::FecSumaDias(Date fecha, int16_t dias) {
  return detail::silent(Date{}, [&] { return fecha.addDays(dias); });
}

Date clFunc::FecSumaMeses(Date fecha, int32_t meses) {
  return detail::silent(Date{}, [&] { return rt::AddMonths(fecha, meses); });
}

Date clFunc::FecCalcFinal(Date fecha, int32_t meses) {
  // The result so far survives a failure: the zero date when the months themselves leave
  // the range (as FecSumaMeses gives), the date meses months on when only the day back does.
  Date resultado;
  try {
    resultado = rt::AddMonths(fecha, meses);
    resultado = resultado.addDays(-1);
  } catch (...) {
  }
  return resultado;
}

// One payroll period on from fecha on the 30-day commercial month. Day counts other than
// 15 and 30 follow the fifteen-day rule within fecha's own month. The day built always
// exists; only the year after 9999 fails, and then the result is fecha.
Date clFunc::FecSumaPeriodo(Date fecha, int16_t dias) {
  return detail::silent(fecha, [&] {
    const CivilDate c = fecha.civil();
    int32_t m = c.month;
    int32_t y = c.year;
    const int32_t d = c.day;
    if (dias == 30 || (dias == 15 && d > 15)) {
      if (m == 12) {
        m = 1;
        ++y;
      } else {
        ++m;
      }
    }
    if (y > 9999) raise(errOverflow);
    const int32_t u = rt::daysInMonth(y, m);
    int32_t dia;
    if (dias == 30) dia = std::min(d, u);
    else if (d > 15) dia = std::min(d - 15, 15);
    else dia = std::min(d + 15, u);
    return Date::fromParts(y, m, dia);
  });
}

Date clFunc::FecCalculaFecHora(Date fecha, int16_t cantidad, bool enHoras) {
  return detail::silent(fecha, [&] {
    return enHoras ? rt::AddMinutes(fecha, static_cast<int64_t>(cantidad) * 60) : fecha.addDays(cantidad);
  });
}

int32_t clFunc::FecDiffDias(Date fecha1, Date fecha2, bool incluirDia) {
  int32_t dias = 0;
  detail::ownBox(u"Error en Calcula Días: ",
                 [&] { dias = toLong(rt::DayDiff(fecha1, fecha2) + (incluirDia ? 1 : 0)); });
  return dias;
}

int32_t clFunc::FecDiffAnnos(Date fecha1, Date fecha2) {
  return detail::silent(int32_t{0}, [&] {
    const int64_t n = rt::DayDiff(fecha1, fecha2);
    return n >= 365 ? rt::ToLong(static_cast<double>(n) / 365.0) : 0;
  });
}

int32_t clFunc::FecCalculaDifHoras(Date fecha1, Date fecha2, bool enDias) {
  int32_t horas = 0;
  detail::ownBox(u"Error en Calcula Horas: ", [&] {
    horas = toLong(rt::HourDiff(fecha1, fecha2));
    if (enDias) horas = rt::ToLong(horas / 24.0);
  });
  return horas;
}

// Hours and minutes as one number H.MM (90 minutes: 1.30).
double clFunc::FecCalculaDifHorasFracc(Date fecha1, Date fecha2) {
  double resultado = 0;
  detail::ownBox(u"Error en Calcula Horas/Fracción: ", [&] {
    const int32_t n = toLong(rt::MinuteDiff(fecha1, fecha2));
    resultado = n >= 60 ? (n / 60) + (n % 60) / 100.0 : n / 100.0;
  });
  return resultado;
}

// The due date as text. On 30-day commercial months a due day past the end of February
// falls on February's last day (day 30 of a plazo due in February gives 28/2 or 29/2)
// rather than giving no date; a fecha in February gets no cap at 28 (day 30 then falls
// on 30 March).
String clFunc::FecCalcVence(Date fecha, const String& plazo, Date fechaDefecto, bool diasCalendario) {
  String resultado;
  try {
    // A plazo that is not a number counts as 0.
    const int32_t n = rt::ToLong(rt::ParseLocaleNumber(plazo).value_or(0.0));
    if (n <= 0) {
      resultado = rt::ShortDateText(fechaDefecto);
    } else if (diasCalendario) {
      resultado = rt::ShortDateText(fecha.addDays(n));
    } else {
      const CivilDate c = fecha.civil();
      const bool diciembre = c.month == 12;
      const int32_t mes = diciembre ? 1 : c.month + 1;
      const int32_t anno = diciembre ? c.year + 1 : c.year;
      const int32_t dia = std::min({n, int32_t{30}, rt::daysInMonth(anno, mes)});
      String vence = text(dia) + (diciembre ? String(u"/01/") : u"/" + text(mes) + u"/") + text(anno);
      if (rt::DayText(dia, mes, anno)) resultado = std::move(vence);
    }
  } catch (...) {
    detail::reportCurrent(u"Fec Calc.Vence", detail::kBoxReport);
  }
  return resultado;
}

// Years 0-99 read as two-digit years here, as in every date the library builds.
Date clFunc::FecPrimerDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Primer Dia mes", detail::kBoxReport, fecha, [&] {
    if (mes != -1 && anno != -1) return mes > 12 ? rt::BuildDate(anno, 12, 31) : rt::BuildDate(anno, mes, 1);
    const CivilDate c = fecha.civil();
    return Date::fromParts(c.year, c.month, 1);
  });
}

Date clFunc::FecUltimoDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Ult Dia mes", detail::kBoxReport, fecha, [&] {
    int32_t m;
    int32_t y;
    if (mes != -1 && anno != -1) {
      m = mes > 12 ? 12 : mes;
      y = anno;
    } else {
      const CivilDate c = fecha.civil();
      m = c.month;
      y = c.year;
    }
    const int32_t dia = m >= 1 ? rt::daysInMonth(rt::FullYear(y), m) : 0;
    const auto ultimo = rt::DayText(dia, m, y);
    if (!ultimo) raise(errTypeMismatch);  // the text names no day (a month below 1)
    return *ultimo;
  });
}

int32_t clFunc::GetMesAnterior(Date fecha) {
  const int32_t m = fecha.month();
  return m == 1 ? 12 : m - 1;
}

int32_t clFunc::GetAnnoAnterior(Date fecha) {
  const CivilDate c = fecha.civil();
  return c.month == 1 ? c.year - 1 : c.year;
}

// Weeks start on Monday here; week 1 holds 1 January.
Date clFunc::FechaSemana(int16_t anno, int16_t mes, int16_t semana) {
  Date fecha;
  try {
    const int32_t year = rt::FullYear(anno);
    fecha = rt::BuildDate(anno, mes, 1);
    while (rt::WeekOfYear(fecha, rt::WeekStart::Monday) != semana) {
      fecha = fecha.addDays(1);
      if (fecha.year() != year) break;
    }
  } catch (...) {
    detail::reportCurrent(u"fecha semana", detail::kBoxReport);
  }
  return fecha;
}

Date clFunc::FecSemanaFc(Date fecha, int32_t semanaActual, int32_t semanaDestino) {
  return detail::reported(u"fec semana FC", detail::kBoxReport, fecha, [&] {
    if (semanaDestino <= semanaActual) return fecha;
    return rt::AddWeeks(fecha, static_cast<int64_t>(semanaDestino) - semanaActual);
  });
}

bool clFunc::FechaAnnoInicial(Date fecha, int16_t anno, const String& campo, bool mostrar) {
  if (fecha.year() >= anno) return true;
  if (mostrar) MsgBox(campo + u" no puede ser menor que el 1 de Enero del : " + text(anno), detail::kBoxWarning, kValidationTitle);
  return false;
}

bool clFunc::FecAnnoActual(int32_t anno, int32_t annoActual, bool mostrar) {
  if (anno == annoActual) return true;
  if (mostrar)
    MsgBox(u"El año '" + text(anno) + u"' ,debe ser igual al período actual '" + text(annoActual) +
               u"' de la aplicación!",
           detail::kBoxWarning, kValidationTitle);
  return false;
}

Date clFunc::FecHorasMinutos(Date fecha, const String& hora) {
  return detail::silent(fecha, [&] {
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
    return rt::AddMinutes(fecha, toLong(static_cast<int64_t>(horas) * 60 + minutos));
  });
}

// "h:mm" as decimal hours: the minutes become hundredths of an hour, rounded to even, and
// the number is read back from hh + separador + two digits (7:05 -> 7.08).
double clFunc::TimeToDouble(const String& hora, const String& separador) {
  if (hora.empty()) return -1;
  if (hora == u"0") return 0;
  const int64_t p = rt::InStr(hora, u":");
  if (p <= 1) return -1;
  String hh = rt::Left(hora, p - 1);
  const String mm = rt::Mid(hora, p + 1);
  if (hh.empty() || !rt::IsNumeric(hh)) hh = u"0";
  const double x = rt::ParseLocaleNumber(mm).value_or(0.0);
  if (x < 0 || x >= 60) return -1;
  const double centesimas = rt::RoundHalfEven(x / 60 * 100);
  return rt::LocaleNumber(hh + separador + rt::FormatNumber(centesimas, u"00"));
}

// Days in words on 30-day months and 360-day years.
String clFunc::GetStringTiempo(int32_t dias) {
  String resultado;
  detail::ownBox(u"Error en función strg tiempo: ", [&] {
    if (dias <= 0) {
      resultado = text(dias) + u" días";
      return;
    }
    if (dias == 1) {
      resultado = u"1 día";
      return;
    }
    if (dias < 30) {
      resultado = text(dias) + u" días";
      return;
    }
    if (dias == 30 || dias == 31) {
      resultado = u"1 mes";
      return;
    }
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
      if (restoMeses == 1) t += u" 1 mes";
      else if (restoMeses > 1) t += u" " + text(restoMeses) + u" meses";
    }
    if (resto == 1) t += u" 1 día";
    else if (resto > 1) t += u" " + text(resto) + u" días";
    resultado = std::move(t);
  });
  return resultado;
}

// Waits on the monotonic clock (microseconds; not fooled by midnight or by changes of the
// wall clock), handing control to the pending events at least every 10 ms and sleeping
// only in between, so the wait neither freezes the screen nor spins a core. A count that
// is not positive (or not a number) returns at once.
void clFunc::FecPausa(double segundos) {
  using Steady = std::chrono::steady_clock;
  constexpr double kCheckSeconds = 0.01;
  const auto inicio = Steady::now();
  auto transcurrido = [&] { return std::chrono::duration<double>(Steady::now() - inicio).count(); };
  while (transcurrido() < segundos) {
    DoEvents();
    const double falta = segundos - transcurrido();
    if (falta > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(falta, kCheckSeconds)));
  }
}

}  // namespace brelmix
