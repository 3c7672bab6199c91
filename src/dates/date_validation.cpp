#include "dates/date_validation.hpp"

#include <optional>

#include "brelmix/Error.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "dates/period_codes.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

using validation::aboutField;
using validation::kTitleValidation;
using validation::kTitleValidationLower;
using validation::Message;
using validation::twoLines;

constexpr char16_t kNotValid[] = u"El valor que introdujo no es válido para este campo.";
constexpr char16_t kTitleDateOutOfRange[] = u"Fecha fuera del rango permitido";
constexpr char16_t kTitleAccounting[] = u"La Fecha está fuera del rango";
constexpr char16_t kTitleWrongRange[] = u"Rango de Fecha Incorrecto";
constexpr char16_t kNotGiven[] = u"??";

String text(int64_t n) { return rt::IntegerToText(n); }

bool given(StringView nombre) { return rt::Trim(nombre) != kNotGiven; }

Message outOfLimits(StringView campo, StringView rest) {
  return {twoLines(kNotValid, aboutField(campo, rest)), kTitleDateOutOfRange};
}

Message wrongOrder() {
  return {twoLines(u"Rango de Fechas Incorrecto!", u"La Fecha Inicial NO puede ser MAYOR QUE la Fecha Final"),
          kTitleValidationLower};
}

String periodWord(int32_t tipo) {
  switch (CodeOf<PeriodType>(tipo)) {
    case PeriodType::TwoMonthly: return u"BIMESTRE";
    case PeriodType::Quarterly: return u"TRIMESTRE";
    case PeriodType::HalfYearly: return u"SEMESTRE";
    default: return u"MES";
  }
}

}  // namespace

String MessageDate(Date fecha) { return rt::FormatDate(fecha, u"dd/mmm/yyyy"); }

Verdict RequiredDateVerdict(StringView fecha, StringView campo) {
  const auto d = rt::ParseDateText(fecha);
  if (!d)
    return Message{twoLines(kNotValid, aboutField(campo, u"' requiere un valor de tipo FECHA!")), kTitleValidation};
  if (d->year() > kLatestYear)
    return Message{twoLines(kNotValid, u"'" + validation::fieldName(campo) + u"' está fuera de rango!"),
                   kTitleValidation};
  return std::nullopt;
}

Verdict DateLimitsVerdict(StringView fecha, StringView campo, StringView minimo, StringView maximo) {
  const auto d = rt::ParseDateText(fecha);
  if (!d) return std::nullopt;
  const Date dia = d->dateOnly();
  const auto desde = rt::ParseDateText(minimo);
  const auto hasta = rt::ParseDateText(maximo);
  if (desde && hasta) {
    if (dia < *desde || dia > *hasta)
      return outOfLimits(campo, u"' requiere un valor ENTRE " + MessageDate(*desde) + u" Y " + MessageDate(*hasta));
  } else if (desde) {
    if (dia < *desde) return outOfLimits(campo, u"' requiere un valor MAYOR O IGUAL QUE " + MessageDate(*desde));
  } else if (hasta) {
    if (dia > *hasta) return outOfLimits(campo, u"' requiere un valor MENOR O IGUAL QUE " + MessageDate(*hasta));
  }
  return std::nullopt;
}

Verdict YearOfDateVerdict(Date fecha) {
  if (fecha.year() <= kLatestYear) return std::nullopt;
  return Message{twoLines(u"La fecha ' " + MessageDate(fecha) + u" ' está fuera de rango!", u"El Año es incorrecto!"),
                 kTitleValidation};
}

Verdict AccountingDateVerdict(Date fecha, Date fechaTrabajo, bool mismoAnno) {
  const int32_t y = fechaTrabajo.year();
  const auto fails = [&](StringView razon) {
    return Message{u"La Fecha de elaboración del comprobante: " + MessageDate(fecha) + String(razon), kTitleAccounting};
  };
  if (mismoAnno) {
    if (fecha.year() != y) return fails(u", debe estar entre el 1 de Enero y 31 de Diciembre del año: " + text(y));
    return std::nullopt;
  }
  if (fecha < Date::fromParts(y - 2, 1, 1))
    return fails(u", no puede ser menor que el 1 de Enero del año " + text(y - 2));
  if (fechaTrabajo.month() == 12) {
    if (fecha > Date::fromParts(y + 1, 1, 31))
      return fails(u", no puede ser Mayor Que el 31 de Enero del año " + text(y + 1));
  } else if (fecha.year() > y) {
    return fails(u", no puede ser Mayor Que el 31 de Diciembre del año " + text(y));
  }
  return std::nullopt;
}

void StoreGivenDates(detail::DateContext& contexto, StringView fechaInicial, StringView fechaFinal) {
  if (const auto d = rt::ParseDateText(fechaInicial)) contexto.fecInicial = d->dateOnly();
  if (const auto d = rt::ParseDateText(fechaFinal)) contexto.fecFinal = d->dateOnly();
}

Verdict IntervalVerdict(const detail::DateContext& contexto, StringView nombreInicial, StringView nombreFinal) {
  if (!(contexto.fecFinal < contexto.fecInicial)) return std::nullopt;
  if (given(nombreInicial) && given(nombreFinal))
    return Message{
        validation::fieldName(nombreFinal) + u" no puede ser MENOR QUE " + validation::fieldName(nombreInicial),
        kTitleValidation};
  return Message{u"La Fecha Final del rango NO puede ser MENOR QUE que la Fecha Inicial", kTitleWrongRange};
}

Verdict WorkingRangeVerdict(const detail::DateContext& contexto, bool mismoAnno) {
  if (mismoAnno && contexto.fecInicial.year() != contexto.fecFinal.year())
    return Message{u"El rango de fechas establecido deben estar en el mismo año!", kTitleValidationLower};
  if (contexto.fecInicial > contexto.fecFinal) return wrongOrder();
  return std::nullopt;
}

Verdict SameMonthVerdict(const detail::DateContext& contexto) {
  const Date ini = contexto.fecInicial;
  const Date fin = contexto.fecFinal;
  if (ini > fin) return wrongOrder();
  if (ini.month() != fin.month() || ini.year() != fin.year())
    return Message{u"El rango de fechas establecido deben ser del mismo mes y año!", kTitleValidationLower};
  return std::nullopt;
}

Verdict DistinctYearsVerdict(int32_t anno1, int32_t anno2) {
  if (anno1 != anno2) return std::nullopt;
  return Message{u"Los 2 años para comparar deben ser diferentes!", kTitleValidation};
}

Verdict PeriodVerdict(int32_t periodo, StringView anno, int32_t modo) {
  const auto yearWrong = [&] { return rt::IsBlank(anno) || anno.size() < 4 || rt::Val(anno) == 0; };
  const Message badYear{u"El año debe ser un dato de 4 dígitos y mayor que cero", kTitleValidation};
  switch (CodeOf<PeriodCheck>(modo)) {
    case PeriodCheck::PeriodOnly:
      if (periodo < 0) return Message{u"El Mes o período seleccionado es incorrecto !", kTitleValidation};
      return std::nullopt;
    case PeriodCheck::YearOnly:
      if (yearWrong()) return badYear;
      return std::nullopt;
    default:
      if (periodo < 0) return Message{u"El Mes o período seleccionado es incorrecto!", kTitleValidation};
      if (yearWrong()) return badYear;
      return std::nullopt;
  }
}

Verdict PeriodsVerdict(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno,
                       int16_t annoFinal, int32_t tipo, bool comparar) {
  if (perInicial != kKeep) contexto.perMesInicial = perInicial;
  if (perFinal != kKeep) contexto.perMesFinal = perFinal;
  if (anno != kKeep) contexto.fecAnno = anno;
  if (annoFinal != kKeep) contexto.perAnnoFinal = annoFinal;
  if (Given(CodeOf<PeriodType>(tipo))) contexto.perTipo = tipo;
  if (comparar) {
    if (contexto.fecAnno == contexto.perAnnoFinal && contexto.perMesInicial == contexto.perMesFinal)
      return Message{u"Los dos períodos a comparar (MES,Bimestre,Trimestre,etc.. ) deben ser diferentes!",
                     kTitleValidationLower};
  } else if (contexto.perMesInicial > contexto.perMesFinal) {
    return Message{
        twoLines(u"Rango de períodos incorrecto!", u"El valor INICIAL no puede ser mayor que el valor FINAL!"),
        kTitleValidationLower};
  }
  return std::nullopt;
}

Verdict PeriodRangeVerdict(detail::DateContext& contexto, int32_t perInicial, int32_t perFinal, int32_t annoInicial,
                           int32_t annoFinal, int32_t tipo, bool distintos) {
  const String& p = contexto.perNombre = periodWord(tipo);
  const auto fails = [](String prompt) { return Message{std::move(prompt), kTitleValidation}; };
  if (perInicial < 0)
    return fails(u"Debe seleccionar de la lista el " + p + u" Inicial del intervalo de período a consultar!");
  if (perFinal < 0)
    return fails(u"Debe seleccionar de la lista el " + p + u" Final del intervalo de período a consultar!");
  if (annoInicial == annoFinal) {
    if (perInicial > perFinal)
      return fails(u"El " + p + u" INICIAL no puede ser Mayor que el " + p + u" FINAL a evaluar!");
    if (distintos && perInicial == perFinal)
      return fails(u"El " + p + u" INICIAL no puede ser Igual que el " + p + u" FINAL a evaluar!");
  }
  contexto.perNombre.clear();
  return std::nullopt;
}

Verdict ShortDateFormatVerdict() {
  const String sep(1, platform::regional().dateSeparator);
  const bool enOrden = rt::ShortDateText(Date::fromParts(1999, 1, 17)) == u"17" + sep + u"01" + sep + u"1999" &&
                       rt::ShortDateText(Date::fromParts(1999, 12, 1)) == u"01" + sep + u"12" + sep + u"1999";
  if (enOrden) return std::nullopt;
  String prompt = twoLines(u"El Formato de fecha del sistema No es permitido en Tarvik",
                           u"Cambie el formato en EL PANEL DE CONTROL opción CONFIGURACION REGIONAL-FECHA - "
                           u"FORMATO DE FECHA CORTA");
  prompt = twoLines(prompt, u" Formato permitido: dd" + sep + u"mm" + sep + u"yyyy" +
                                u" DIA=2 Dígitos, MES=2 dígitos, AÑO=4 Dígitos");
  return Message{std::move(prompt), u"Fecha Incorrecta o no permitida"};
}

Verdict DocumentDateVerdict(const detail::DateContext& contexto, Date fecha, Date fechaActual, StringView modo) {
  const Date d = fecha.dateOnly();
  const Date hoy = fechaActual.dateOnly();
  const DocumentDateRule regla = LetterCodeOf<DocumentDateRule>(rt::UCase(rt::Trim(modo)));
  const auto fails = [](StringView razon) {
    return Message{twoLines(u"Fecha de elaboración de documento o comprobante incorrecta!", razon),
                   u"Validación de Fechas"};
  };
  if (regla == DocumentDateRule::Today) {
    if (d != hoy) return fails(u" La fecha debe ser igual a la fecha actual de la aplicación!");
  } else if (regla == DocumentDateRule::ThisYear) {
    if (d.year() != hoy.year())
      return fails(u" La fecha debe estar en el mismo año de la fecha actual de la aplicación!");
  } else if (regla == DocumentDateRule::ThisMonth) {
    if (d.year() != hoy.year() || d.month() != hoy.month())
      return fails(u"La fecha debe estar en el mismo mes de la fecha actual de la aplicación!");
  } else if (regla == DocumentDateRule::ThisWeek) {
    if (d.year() != hoy.year() ||
        rt::WeekOfYear(d, rt::WeekStart::Sunday) != rt::WeekOfYear(hoy, rt::WeekStart::Sunday))
      return fails(u"La fecha debe estar en la misma semana que la fecha actual de la aplicación");
  } else if (regla == DocumentDateRule::WorkingRange) {
    const Date ini = contexto.fecInicial.dateOnly();
    const Date fin = contexto.fecFinal.dateOnly();
    if (d < ini || d > fin)
      return fails(u" La fecha debe estar en el rango: " + MessageDate(ini) + u" - " + MessageDate(fin));
  } else {
    raise(errInvalidCall);
  }
  return std::nullopt;
}

}  // namespace brelmix::dates
