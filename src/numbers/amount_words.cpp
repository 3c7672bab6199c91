#include "numbers/amount_words.hpp"

#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::numbers {

namespace {

constexpr int64_t kMillon = 1000000;
constexpr int64_t kBillon = kMillon * kMillon;  // the long scale: a million millions

constexpr StringView kHasta20[] = {
    u"",        u"UN",     u"DOS",       u"TRES",       u"CUATRO",    u"CINCO",      u"SEIS",
    u"SIETE",   u"OCHO",   u"NUEVE",     u"DIEZ",       u"ONCE",      u"DOCE",       u"TRECE",
    u"CATORCE", u"QUINCE", u"DIECISEIS", u"DIECISIETE", u"DIECIOCHO", u"DIECINUEVE", u"VEINTE",
};
constexpr StringView kDecenas[] = {
    u"", u"", u"", u"TREINTA", u"CUARENTA", u"CINCUENTA", u"SESENTA", u"SETENTA", u"OCHENTA", u"NOVENTA",
};
constexpr StringView kCentenas[] = {
    u"",
    u"",
    u"DOSCIENTOS",
    u"TRESCIENTOS",
    u"CUATROCIENTOS",
    u"QUINIENTOS",
    u"SEISCIENTOS",
    u"SETECIENTOS",
    u"OCHOCIENTOS",
    u"NOVECIENTOS",
};

// Runs one routine of the family on out. A failure inside it is reported under its label;
// its piece of the text is then dropped and, when conDigitos, the plain digits of n stand
// for it.
template <class Body>
void guarded(String& out, StringView etiqueta, int64_t n, bool conDigitos, Body&& body) {
  const size_t inicio = out.size();
  try {
    body();
  } catch (...) {
    out.resize(inicio);
    detail::reportCurrent(etiqueta, detail::kBoxReport);
    if (conDigitos) out += rt::IntegerToText(n);
  }
}

void enteroSinGuarda(String& out, int64_t n);

void entero(String& out, int64_t n) {
  guarded(out, u"ENTERO A LETRAS", n, false, [&] { enteroSinGuarda(out, n); });
}

void enteroSinGuarda(String& out, int64_t n) {
  if (n >= 1 && n <= 20) {
    out += kHasta20[n];
  } else if (n >= 21 && n <= 29) {
    out += u"VEINTI";
    entero(out, n - 20);
  } else if (n >= 30 && n <= 99) {
    out += kDecenas[n / 10];
    if (n % 10 != 0) {
      out += u" Y ";
      entero(out, n % 10);
    }
  } else if (n == 100) {
    out += u"CIEN";
  } else if (n >= 101 && n <= 199) {
    out += u"CIENTO ";
    entero(out, n - 100);
  } else if (n >= 200 && n <= 999) {
    const int64_t h = n / 100 * 100;
    out += kCentenas[n / 100];
    if (n != h) {
      out += u' ';
      entero(out, n - h);
    }
  } else if (n == 1000) {
    out += u"MIL";
  }
  // Above 1000 the routine has no words; 0 and below never arrive from an amount, and
  // give "" instead of recursing.
}

}  // namespace

PesosAndCents SplitPesos(Currency valor) {
  const int64_t raw = rt::RoundCurrency(valor, 2, false).raw();  // never beyond the range
  const int64_t resto = raw % Currency::kScale;
  return {raw / Currency::kScale, static_cast<int32_t>((resto < 0 ? -resto : resto) / 100)};
}

void EnteroALetras(String& out, int64_t n) { entero(out, n); }

void MilesALetras(String& out, int64_t n) {
  guarded(out, u"MILES A LETRAS", n, true, [&] {
    if (n == 1000) {
      out += u"MIL ";
    } else if (n >= 1001 && n <= 1999) {
      out += u"MIL ";  // never «UN MIL»
      entero(out, n % 1000);
    } else {
      const int64_t q = n / 1000;
      entero(out, q);
      out += u" MIL ";
      if (const int64_t r = n - q * 1000; r != 0) entero(out, r);
    }
  });
}

void MillonesALetras(String& out, int64_t n) {
  guarded(out, u"MILLON A LETRAS", n, true, [&] {
    const int64_t m = n / kMillon;
    if (m >= 1000)
      MilesALetras(out, m);
    else
      entero(out, m);
    out += m == 1 ? StringView(u" MILLON ") : StringView(u" MILLONES ");
    const int64_t r = n - m * kMillon;
    if (r >= 1000)
      MilesALetras(out, r);
    else if (r != 0)
      entero(out, r);
    else
      out += u" DE ";
  });
}

void BillonesALetras(String& out, int64_t n) {
  guarded(out, u"BILLON A LETRAS", n, true, [&] {
    const int64_t b = n / kBillon;
    if (b >= 1000)
      MilesALetras(out, b);
    else
      entero(out, b);
    out += b == 1 ? StringView(u" BILLON ") : StringView(u" BILLONES ");
    const int64_t r = n - b * kBillon;
    if (r >= kMillon)
      MillonesALetras(out, r);
    else if (r >= 1000)
      MilesALetras(out, r);
    else if (r != 0)
      entero(out, r);
    else
      out += u" DE ";
  });
}

void AmountInWords(String& out, int64_t pesos, StringView centavos) {
  if (pesos == 0 && centavos == u"00") {
    out += u"CERO PESOS ";
    return;
  }
  if (pesos == 0) {
    out += u"CERO PESOS";
  } else if (pesos == 1) {
    entero(out, 1);
    out += u" PESO";
  } else {
    if (pesos <= 1000)
      entero(out, pesos);
    else if (pesos <= 999999)
      MilesALetras(out, pesos);
    else if (pesos < kBillon)
      MillonesALetras(out, pesos);
    else
      BillonesALetras(out, pesos);
    out += u" PESOS";
  }
  out += u" CON ";
  out += centavos;
  out += u"/100 M/L. ";
}

}  // namespace brelmix::numbers
