#pragma once
// The authorization number of an operation on a document: a supervisor reads it to the
// user, who types it; the host compares the typed number with its own computation, so the
// same inputs always give the same number.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::calc {

struct PedidoAutorizacion {
  Date fecha;
  StringView tipoDoc;   // the document type code
  StringView rol;       // "ADMIN", "SUPERVISOR" or any other role
  StringView empresa;   // company, branch, user and document number codes: only their
  StringView sucursal;  // last three characters count, and of those only the digits
  StringView usuario;
  StringView documento;
  int32_t factor;  // one digit, 0 to 9 (a larger one counts by its units digit)
};

// The value of the role: ADMIN 3, SUPERVISOR 2, any other 1 (trimmed, upper-cased).
int32_t ValorRol(StringView rol);
// The class of a document type (trimmed, upper-cased): credit invoices (FCR, FC1 to FC5,
// FVC) 1, their returns (DFO, DO1 to DO5) 2, NDB 3, ODB 4, any other 5.
int32_t ClaseDocumento(StringView tipoDoc);
// The number read from the last three characters of a code ("SUC-015" gives 15; no digit
// gives 0).
int32_t ValorCodigo(StringView codigo);
// The week of the year of a date, counted in blocks of seven days from 1 January (1 to 53).
int32_t SemanaDelAnio(Date fecha);

// The factor as the first digit, then eight digits folded from the date's year, month,
// day and week, the factor, the four codes, the role and the document class: a number
// from 0 to 999999999 that a host may read back the factor from.
int32_t NumeroAutorizacion(const PedidoAutorizacion& p);

}  // namespace brelmix::calc
