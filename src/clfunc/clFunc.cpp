// clFunc: creation and the reset of its working fields.
#include "brelmix/clFunc.hpp"

#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "calc/person_names.hpp"
#include "dates/date_context.hpp"
#include "files/file_parts.hpp"
#include "frame/module_state.hpp"
#include "frame/working_text.hpp"
#include "numbers/split_amount.hpp"
#include "sql/query_texts.hpp"
#include "validation/validation_text.hpp"

namespace brelmix {

namespace {

// The reset that runs when a clFunc is created. The date context keeps the day only: its
// ranges are compared with dates typed without a time of day.
void reset(detail::clFuncState& s) {
  s.get<detail::WorkingText>().reset();
  s.get<detail::QueryTexts>().reset();
  s.get<detail::SplitAmount>().reset();
  const auto& host = detail::mdTool().gObjParametros;
  if (!host) raise(errObjectNotSet);
  s.get<detail::DateContext>().reset(platform::clock().now().dateOnly(), host->MotorBaseDatos(),
                                     host->FormatoFechaSql());
  s.get<detail::ValidationText>().reset();
  s.get<detail::PersonNames>().reset();
}

}  // namespace

clFunc::clFunc() : state_(std::make_unique<detail::clFuncState>()) {
  detail::mdTool().gNomModulo = u"Functions Library";
  reset(*state_);
}

clFunc::~clFunc() = default;

}  // namespace brelmix
