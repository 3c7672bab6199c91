#pragma once
// The text helpers behind the fixed-width records hosts write: padding and cutting with
// their own trimming rules, the flat digit strings of export files, cleaning of codes and
// lines, folder paths and the whole number drawn between two bounds.
#include <cstdint>

#include "brelmix/String.hpp"
#include "numbers/split_amount.hpp"

namespace brelmix::numbers {

// At most this many fill characters are put in front by the left padders.
inline constexpr int32_t kMaxLeftFill = 30;

// The first n characters of s (untrimmed) behind up to 30 copies of the first character of
// c trimmed, of which the last n are kept. "" for a blank s or n 0. A c blank after
// trimming, or a negative n, is failure 5.
String LlenarIzquierda(StringView s, int32_t n, StringView c);
// s trimmed, cut to n characters or padded on the right with the first character of c (c
// untrimmed, so a blank pads with blanks). "" for a blank s or n 0. An empty c (when
// padding is needed) or a negative n is failure 5.
String LlenarDerecha(StringView s, int32_t n, StringView c);
// s untrimmed, cut to n characters or padded with blanks. A negative n is failure 5.
String LlenarEspacios(StringView s, int32_t n);
// s trimmed, cut to n characters when longer. A negative n is failure 5 when s is cut.
String RecortarSTR(StringView s, int32_t n);

// A line read with its line break: s trimmed without its last two characters (counted on
// s untrimmed) when s trimmed has more than one character; otherwise s.
String RecortarCharSalto(StringView s);
// s without every character equal to c trimmed; a c that is not one character after
// trimming removes nothing.
String QuitarCaracter(StringView s, StringView c);
// s without double quotes; s itself when nothing but blanks would remain.
String StrSinComillas(StringView s);
// ruta trimmed with a final "\" added when it lacks one; ruta unchanged when its trimmed
// text already ends in "\".
String BarraInvert(StringView ruta);

// The whole number a draw r in [0, 1) picks from inferior to superior, both included:
// the integer part of (superior - inferior + 1) * r + inferior. Worked in 64 bits, so the
// whole Long range can be drawn from; bounds given the wrong way round give a number from
// superior + 1 to inferior, as the formula does.
int32_t NumberBetween(double r, int32_t superior, int32_t inferior);
// A number NumberBetween draws from the clock seam's generator, seeded again from its timer.
int32_t GetNumRandom(int32_t superior, int32_t inferior);

// The flat digit strings of export files. Each works on the split amount of its clFunc
// (FunValor, FunDecimales) and leaves there the parts it padded.
//
// entero and decimales (when not blank) replace the parts; a blank part becomes "0"; a
// part longer than its width becomes its trimmed text cut to the width; both parts are
// padded on the left with zeros to their widths and joined without separator.
String NumeroFmtPlano(detail::SplitAmount& partes, StringView entero, StringView decimales, int32_t nEnteros,
                      int32_t nDecimales);
// The integer part of an amount already split into partes, as NumeroFmtPlano pads it.
String NumeroLongPlano(detail::SplitAmount& partes, int32_t nEnteros);

}  // namespace brelmix::numbers
