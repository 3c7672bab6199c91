#pragma once
// clFunc: the general functions, composed of one part per subsystem. Each part declares
// its members and owns its working fields in its own header under brelmix/clfunc/ (the
// dates and the date context in clfunc/Dates.hpp, the query texts in clfunc/Sql.hpp, the
// split amount in clfunc/NumberFormats.hpp, ...); a part that reads another's fields (the
// SQL builders read the date context, several write the working text) is given them by
// this composition's constructor. The members are implemented by subsystem under src/.
// What each member does, its codes and its failure regime are in docs/reference/clFunc.md
// (also `brelmix --help clFunc.Member`).
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::clToolIni ini;   // a clFunc needs the thread's host settings
//   brelmix::clFunc f;        // engine and SQL date style from them
//   f.DigitoNit(u"800123456");                      // 5
//   f.NumeroSeparaDec(u"1234,50");                  // f.FunValor() u"1234", f.FunDecimales() u"50"
//   f.RMiles(brelmix::Currency(1500), true);        // Currency 2000
//   f.QryAddWhere(u"Nombre", u"ANA*", 5, 7, u"AND");
//   f.qrySelect(u"*", u"Ventas", f.FunWhere());     // u"SELECT * FROM Ventas WHERE Nombre LIKE 'ANA%'"
#include "brelmix/Object.hpp"
#include "brelmix/clfunc/Calculations.hpp"
#include "brelmix/clfunc/Cipher.hpp"
#include "brelmix/clfunc/ClipboardGrids.hpp"
#include "brelmix/clfunc/Coercion.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "brelmix/clfunc/Files.hpp"
#include "brelmix/clfunc/NumberFormats.hpp"
#include "brelmix/clfunc/Rounding.hpp"
#include "brelmix/clfunc/Sql.hpp"
#include "brelmix/clfunc/TaxId.hpp"
#include "brelmix/clfunc/TextHelpers.hpp"
#include "brelmix/clfunc/Validation.hpp"
#include "brelmix/clfunc/WorkingText.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace clfunc {

// The first part made: it names the module a new clFunc reports from, before the parts
// that can fail (the date context) are made.
class BRELMIX_API ModuleName {
 protected:
  ModuleName();
};

}  // namespace clfunc

// The parts are made in this order, each after those it is given fields of.
class BRELMIX_API clFunc : public Object,
                           private clfunc::ModuleName,
                           public clfunc::WorkingText,
                           public clfunc::NumberFormats,
                           public clfunc::Coercion,
                           public clfunc::Rounding,
                           public clfunc::TextHelpers,
                           public clfunc::Validation,
                           public clfunc::TaxId,
                           public clfunc::Dates,
                           public clfunc::Files,
                           public clfunc::Sql,
                           public clfunc::Calculations,
                           public clfunc::Cipher,
                           public clfunc::ClipboardGrids {
 public:
  // Fails with 91 (object not set) when no host settings object exists on this thread.
  clFunc();
  ~clFunc() override;
  clFunc(const clFunc&) = delete;
  clFunc& operator=(const clFunc&) = delete;
};

}  // namespace brelmix
