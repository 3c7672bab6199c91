#pragma once
// The given names of a person as SeparaNombres leaves them in a clFunc (FunPrimerNombre,
// FunSegundoNombre), and the rule that splits them.
#include "brelmix/String.hpp"

namespace brelmix::calc {

struct GivenNames {
  String primero;
  String segundo;
};

// Splits the given names of a person ("JUAN CARLOS", "MARIA DE LOS ANGELES") into the
// first and the second given name. Words are separated by runs of blanks. The first name
// is the first word together with the particles in front of it ("DEL CARMEN"); the second
// name is everything after it, one blank between words ("DE LOS ANGELES"). The particles
// are DE, DEL, LA, LOS, LAS, DI, Y, DA, DOS and LO after DE, compared upper-cased, so the compound ones
// (DE LA, DE LOS, LA DE, LOS DE, LAS DE, DE LO) are runs of them. A name of particles only
// is all first name. Letters keep their case.
GivenNames SeparaNombres(StringView nombres);

}  // namespace brelmix::calc

namespace brelmix::detail {

struct PersonNames {
  calc::GivenNames nombres;

  void reset() { nombres = {}; }
};

}  // namespace brelmix::detail
