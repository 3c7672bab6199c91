#pragma once
// The authorization number of an operation on a document: a supervisor reads it to the
// user, who types it; the host compares the typed number with its own computation, so the
// same inputs always give the same number.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "runtime/code_names.hpp"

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

// The roles, by the value they add to the number.
enum class Role : int32_t { Other = 1, Supervisor = 2, Admin = 3 };

inline constexpr auto kRoleNames = rt::CodeNamesOf<Role>({
    {Role::Admin, "Admin", "ADMIN"},
    {Role::Supervisor, "Supervisor", "SUPERVISOR"},
    {Role::Other, "Other", "any other role"},
});

// The classes of document types, by the value they add to the number.
enum class DocumentClass : int32_t { CreditInvoice = 1, CreditReturn = 2, DebitNote = 3, Odb = 4, Other = 5 };

inline constexpr auto kDocumentClassNames = rt::CodeNamesOf<DocumentClass>({
    {DocumentClass::CreditInvoice, "CreditInvoice", "credit invoices: FCR, FC1 to FC5, FVC"},
    {DocumentClass::CreditReturn, "CreditReturn", "their returns: DFO, DO1 to DO5"},
    {DocumentClass::DebitNote, "DebitNote", "NDB"},
    {DocumentClass::Odb, "Odb", "ODB"},
    {DocumentClass::Other, "Other", "any other document type"},
});

// The value of a role, trimmed and upper-cased (kRoleNames).
int32_t ValorRol(StringView rol);
// The class of a document type, trimmed and upper-cased (kDocumentClassNames).
int32_t ClaseDocumento(StringView tipoDoc);
// The number read from the last three characters of a code ("SUC-015" gives 15; no digit
// gives 0).
int32_t ValorCodigo(StringView codigo);
// The week of the year of a date, counted in blocks of seven days from 1 January (1 to 53).
int32_t WeekOfYear(Date fecha);

// The factor as the first digit, then eight digits folded from the date's year, month,
// day and week, the factor, the four codes, the role and the document class: a number
// from 0 to 999999999 that a host may read back the factor from.
int32_t NumeroAutorizacion(const PedidoAutorizacion& p);

}  // namespace brelmix::calc
