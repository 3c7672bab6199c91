// clFunc: creation, the reset of its working fields, and the slices each subsystem's
// members work on.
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

namespace detail {

struct clFuncState {
  WorkingText working;
  SplitAmount amount;
  DateContext dates;
  QueryTexts query;
  FileParts files;
  ValidationText validation;
  PersonNames names;
};

}  // namespace detail

namespace {

// The reset that runs when a clFunc is created. The date context keeps the day only: its
// ranges are compared with dates typed without a time of day.
void reset(detail::clFuncState& s) {
  s.working.reset();
  s.query.reset();
  s.amount.reset();
  const auto& host = detail::mdTool().gObjParametros;
  if (!host) raise(errObjectNotSet);
  s.dates.reset(platform::clock().now().dateOnly(), host->MotorBaseDatos(), host->FormatoFechaSql());
  s.validation.reset();
  s.names.reset();
}

}  // namespace

clFunc::clFunc() : state_(std::make_unique<detail::clFuncState>()) {
  detail::mdTool().gNomModulo = u"Functions Library";
  reset(*state_);
}

clFunc::~clFunc() = default;

template <>
detail::WorkingText& clFunc::slice<detail::WorkingText>() const {
  return state_->working;
}
template <>
detail::SplitAmount& clFunc::slice<detail::SplitAmount>() const {
  return state_->amount;
}
template <>
detail::DateContext& clFunc::slice<detail::DateContext>() const {
  return state_->dates;
}
template <>
detail::QueryTexts& clFunc::slice<detail::QueryTexts>() const {
  return state_->query;
}
template <>
detail::FileParts& clFunc::slice<detail::FileParts>() const {
  return state_->files;
}
template <>
detail::ValidationText& clFunc::slice<detail::ValidationText>() const {
  return state_->validation;
}
template <>
detail::PersonNames& clFunc::slice<detail::PersonNames>() const {
  return state_->names;
}

}  // namespace brelmix
