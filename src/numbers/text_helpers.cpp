#include "numbers/text_helpers.hpp"

#include <cmath>

#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::numbers {

String LlenarIzquierda(StringView s, int32_t n, StringView c) {
  if (rt::IsBlank(s) || n == 0) return {};
  String taken = rt::Left(s, n);
  const String fill = rt::Trim(c);
  if (fill.empty()) raise(errInvalidCall);
  String padded(static_cast<size_t>(kMaxLeftFill), fill.front());
  padded += taken;
  return rt::Right(padded, n);
}

String LlenarDerecha(StringView s, int32_t n, StringView c) {
  if (rt::IsBlank(s) || n == 0) return {};
  String t = rt::Trim(s);
  const int64_t length = static_cast<int64_t>(t.size());
  if (length < n) {
    if (c.empty()) raise(errInvalidCall);
    t.append(static_cast<size_t>(n - length), c.front());
    return t;
  }
  if (length == n) return t;
  return rt::Left(t, n);
}

String LlenarEspacios(StringView s, int32_t n) {
  const int64_t length = static_cast<int64_t>(s.size());
  if (length > n) return rt::Left(s, n);
  String out(s);
  out.append(static_cast<size_t>(n - length), u' ');
  return out;
}

String RecortarSTR(StringView s, int32_t n) {
  String t = rt::Trim(s);
  if (static_cast<int64_t>(t.size()) > n) return rt::Left(t, n);
  return t;
}

String RecortarCharSalto(StringView s) {
  const String t = rt::Trim(s);
  if (t.size() > 1) return rt::Left(t, static_cast<int64_t>(s.size()) - 2);
  return String(s);
}

String QuitarCaracter(StringView s, StringView c) {
  const String quitar = rt::Trim(c);
  if (quitar.size() != 1) return String(s);
  String out;
  out.reserve(s.size());
  for (char16_t ch : s)
    if (ch != quitar.front()) out += ch;
  return out;
}

String StrSinComillas(StringView s) {
  String out;
  out.reserve(s.size());
  for (char16_t ch : s)
    if (ch != u'"') out += ch;
  if (rt::IsBlank(out)) return String(s);
  return out;
}

String BarraInvert(StringView ruta) {
  String t = rt::Trim(ruta);
  if (!t.empty() && t.back() == u'\\') return String(ruta);
  t += u'\\';
  return t;
}

int32_t NumberBetween(double r, int32_t superior, int32_t inferior) {
  const double ancho = static_cast<double>(int64_t{superior} - int64_t{inferior} + 1);  // exact
  double n = std::floor(ancho * r + inferior);
  // A draw a hair below 1 may round up to the next whole number in Double arithmetic.
  if (superior >= inferior && n > superior) n = superior;
  return rt::ToLong(n);
}

namespace {

// A part of a flat digit string: "0" when blank, its trimmed text cut to the width when
// longer, then padded on the left with zeros.
String flatPart(String& parte, int32_t ancho) {
  if (rt::IsBlank(parte)) parte = u"0";
  if (static_cast<int64_t>(parte.size()) > ancho) parte = RecortarSTR(parte, ancho);
  return LlenarIzquierda(parte, ancho, u"0");
}

}  // namespace

String NumeroFmtPlano(detail::SplitAmount& partes, StringView entero, StringView decimales, int32_t nEnteros,
                      int32_t nDecimales) {
  if (!rt::IsBlank(entero)) partes.funValor = String(entero);
  if (!rt::IsBlank(decimales)) partes.funDecimales = String(decimales);
  if (rt::IsBlank(partes.funValor)) partes.funValor = u"0";
  if (rt::IsBlank(partes.funDecimales)) partes.funDecimales = u"0";
  String plano = flatPart(partes.funValor, nEnteros);
  plano += flatPart(partes.funDecimales, nDecimales);
  return plano;
}

String NumeroLongPlano(detail::SplitAmount& partes, int32_t nEnteros) { return flatPart(partes.funValor, nEnteros); }

int32_t GetNumRandom(int32_t superior, int32_t inferior) {
  Clock& reloj = platform::clock();
  reloj.randomize(reloj.timer());
  return NumberBetween(reloj.rnd(), superior, inferior);
}

}  // namespace brelmix::numbers
