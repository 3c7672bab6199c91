// The classic conversions of a Value: Empty is zero, "" or false; Null is failure 94; an
// object is failure 13; Boolean true is -1; reals become Integer or Long rounding halves
// to even; texts are read by the regional settings.
#include "brelmix/Value.hpp"

#include "brelmix/Error.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// The value as a Double, for the numeric targets. Texts are locale numbers (13 when not).
double numberOf(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return 0.0;
    case ValueKind::Null: raise(errInvalidUseOfNull);
    case ValueKind::Integer: return *v.get<int16_t>();
    case ValueKind::Long: return *v.get<int32_t>();
    case ValueKind::Double: return *v.get<double>();
    case ValueKind::Currency: return v.get<Currency>()->toDouble();
    case ValueKind::Date: return v.get<Date>()->serial();
    case ValueKind::String: return rt::LocaleNumber(*v.get<String>());
    case ValueKind::Boolean: return *v.get<bool>() ? -1.0 : 0.0;
    case ValueKind::Object: break;
  }
  raise(errTypeMismatch);
}

}  // namespace

int16_t CInt(const Value& v) {
  if (const auto* i = v.get<int16_t>()) return *i;
  return rt::ToInteger(numberOf(v));
}

int32_t CLng(const Value& v) {
  if (const auto* i = v.get<int16_t>()) return *i;
  if (const auto* l = v.get<int32_t>()) return *l;
  return rt::ToLong(numberOf(v));
}

double CDbl(const Value& v) { return numberOf(v); }

Currency CCur(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer: return Currency(int32_t{*v.get<int16_t>()});
    case ValueKind::Long: return Currency(*v.get<int32_t>());
    case ValueKind::Currency: return *v.get<Currency>();
    case ValueKind::String: return rt::LocaleCurrency(*v.get<String>());
    default: return Currency::fromDouble(numberOf(v));
  }
}

Date CDate(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Date: return *v.get<Date>();
    case ValueKind::String: {
      const String& s = *v.get<String>();
      if (auto d = rt::ParseDateText(s)) return *d;
      return Date::fromSerial(rt::LocaleNumber(s));
    }
    default: return Date::fromSerial(numberOf(v));
  }
}

bool CBool(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Boolean: return *v.get<bool>();
    case ValueKind::Currency: return v.get<Currency>()->raw() != 0;
    case ValueKind::String: {
      const String& s = *v.get<String>();
      if (auto b = rt::BooleanWord(s)) return *b;
      return rt::LocaleNumber(s) != 0.0;
    }
    default: return numberOf(v) != 0.0;
  }
}

String CStr(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return {};
    case ValueKind::Null: raise(errInvalidUseOfNull);
    case ValueKind::Integer: return rt::IntegerToText(*v.get<int16_t>());
    case ValueKind::Long: return rt::IntegerToText(*v.get<int32_t>());
    case ValueKind::Double: return rt::DoubleToText(*v.get<double>());
    case ValueKind::Currency: return rt::CurrencyToText(*v.get<Currency>());
    case ValueKind::Date: return rt::DateValueText(*v.get<Date>());
    case ValueKind::String: return *v.get<String>();
    case ValueKind::Boolean: return *v.get<bool>() ? u"True" : u"False";
    case ValueKind::Object: break;
  }
  raise(errTypeMismatch);
}

}  // namespace brelmix
