#include "scramble/cipher.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "brelmix/Error.hpp"
#include "runtime/cp1252.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::scramble {

namespace {

constexpr StringView kVocalesV(kVocales);
constexpr StringView kConsonantesV(kConsonantes);
constexpr StringView kParejasV(kParejas);
constexpr char16_t kEnie = u'\u00F1';
constexpr char16_t kEnieMayuscula = u'\u00D1';
constexpr int32_t kUltimoDesplazable = 253;

// The characters of the 256 codes of the code page.
const String& pagina() {
  static const String tabla = [] {
    std::string bytes(256, '\0');
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<char>(i);
    return rt::FromCp1252(bytes);
  }();
  return tabla;
}

char16_t caracter(int32_t codigo) {
  if (codigo < 0 || codigo > 255) raise(errInvalidCall);
  return pagina()[static_cast<size_t>(codigo)];
}

int32_t codigo(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  const size_t i = pagina().find(c, 0x80);
  if (i == String::npos) raise(errInvalidCall);
  return static_cast<int32_t>(i);
}

}  // namespace

char16_t Sustituir(char16_t c) {
  if (rt::IsDigit(c)) return kVocalesV[static_cast<size_t>(c - u'0')];
  if (const size_t p = kVocalesV.find(c); p != StringView::npos) return static_cast<char16_t>(u'0' + p);
  if (c >= u'A' && c <= u'Z') {
    if (const size_t p = kConsonantesV.find(c); p != StringView::npos) return kParejasV[p];
  } else if (c >= u'a' && c <= u'z') {
    const char16_t mayuscula = static_cast<char16_t>(c - u'a' + u'A');
    if (const size_t p = kConsonantesV.find(mayuscula); p != StringView::npos)
      return static_cast<char16_t>(kParejasV[p] - u'A' + u'a');
  }
  return c;
}

int32_t DrawKey(double r) { return static_cast<int32_t>(std::floor(kClaves * r + kClaveMinima)); }

String Scramble(StringView invertido, int32_t clave) {
  String out;
  out.reserve(invertido.size() + 1);
  out += caracter(3 * clave + 11);
  for (char16_t c : invertido) {
    const char16_t s = Sustituir(c);
    if (s == kEnie) {
      out += caracter(kCodigoEnie);
    } else if (s == kEnieMayuscula) {
      out += caracter(kCodigoEnieMayuscula);
    } else {
      const int32_t desplazado = codigo(s) + clave;
      if (desplazado < 0 || desplazado > kUltimoDesplazable) raise(errInvalidCall);
      out += caracter(desplazado);
    }
  }
  return out;
}

String Unscramble(StringView revuelto) {
  if (revuelto.empty()) return {};
  const int32_t clave = static_cast<int32_t>(std::lround((codigo(revuelto[0]) - 11) / 3.0));
  String out;
  out.reserve(revuelto.size() - 1);
  for (char16_t c : revuelto.substr(1)) {
    const int32_t k = codigo(c);
    char16_t claro;
    if (k == kCodigoEnie)
      claro = kEnie;
    else if (k == kCodigoEnieMayuscula)
      claro = kEnieMayuscula;
    else
      claro = caracter(k - clave);
    out += Sustituir(claro);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace brelmix::scramble
