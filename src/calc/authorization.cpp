#include "calc/authorization.hpp"

#include <cstdlib>

#include "runtime/calendar.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::calc {

namespace {
constexpr uint64_t kModulo = 1000000007;
constexpr int32_t kCuerpo = 100000000;  // eight digits after the factor

uint64_t mezclar(uint64_t h, uint64_t multiplicador, int64_t valor) {
  return (h * multiplicador + static_cast<uint64_t>(valor)) % kModulo;
}

}  // namespace

int32_t ValorRol(StringView rol) {
  const String r = rt::UCase(rt::Trim(rol));
  const auto value = [](Role role) { return static_cast<int32_t>(role); };
  if (r == u"ADMIN") return value(Role::Admin);
  if (r == u"SUPERVISOR") return value(Role::Supervisor);
  return value(Role::Other);
}

int32_t ClaseDocumento(StringView tipoDoc) {
  const String t = rt::UCase(rt::Trim(tipoDoc));
  const auto value = [](DocumentClass clase) { return static_cast<int32_t>(clase); };
  if (t == u"FCR" || t == u"FVC" || (t.size() == 3 && t.starts_with(u"FC") && t[2] >= u'1' && t[2] <= u'5'))
    return value(DocumentClass::CreditInvoice);
  if (t == u"DFO" || (t.size() == 3 && t.starts_with(u"DO") && t[2] >= u'1' && t[2] <= u'5'))
    return value(DocumentClass::CreditReturn);
  if (t == u"NDB") return value(DocumentClass::DebitNote);
  if (t == u"ODB") return value(DocumentClass::Odb);
  return value(DocumentClass::Other);
}

int32_t ValorCodigo(StringView codigo) {
  const StringView cola = codigo.size() > 3 ? codigo.substr(codigo.size() - 3) : codigo;
  int32_t v = 0;
  for (char16_t c : cola)
    if (rt::IsDigit(c)) v = v * 10 + (c - u'0');
  return v;
}

int32_t WeekOfYear(Date fecha) { return (rt::DayOfYear(fecha) - 1) / 7 + 1; }

int32_t NumeroAutorizacion(const PedidoAutorizacion& p) {
  const int32_t factor = std::abs(p.factor % 10);
  uint64_t h = static_cast<uint64_t>(std::abs(p.fecha.year()));
  h = mezclar(h, 37, p.fecha.month());
  h = mezclar(h, 41, p.fecha.day());
  h = mezclar(h, 53, WeekOfYear(p.fecha));
  h = mezclar(h, 10, factor);
  h = mezclar(h, 1009, ValorCodigo(p.empresa));
  h = mezclar(h, 1013, ValorCodigo(p.sucursal));
  h = mezclar(h, 1019, ValorCodigo(p.usuario));
  h = mezclar(h, 1021, ValorCodigo(p.documento));
  h = mezclar(h, 7, ValorRol(p.rol));
  h = mezclar(h, 11, ClaseDocumento(p.tipoDoc));
  return factor * kCuerpo + static_cast<int32_t>(h % kCuerpo);
}

}  // namespace brelmix::calc
