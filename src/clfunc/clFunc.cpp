// clFunc: its parts put together. Each part makes and resets its own fields; the
// composition names the module first and hands each part the fields of the parts made
// before it that it reads or writes.
#include "brelmix/clFunc.hpp"

#include "frame/module_state.hpp"

namespace brelmix {

clfunc::ModuleName::ModuleName() { detail::mdTool().gNomModulo = u"Functions Library"; }

clFunc::clFunc()
    : clfunc::NumberFormats(workingText()),
      clfunc::Coercion(splitAmount(), workingText()),
      clfunc::TextHelpers(splitAmount()),
      clfunc::Dates(workingText()),
      clfunc::Sql(workingText(), dateContext(), fileParts()),
      clfunc::Calculations(queryTexts()),
      clfunc::Cipher(workingText()) {}

clFunc::~clFunc() = default;

}  // namespace brelmix
