#include "charts/period_names.hpp"

#include <array>

namespace brelmix::charts {

StringView PeriodAbbreviation(int32_t period) {
  static constexpr std::array<StringView, 13> kNames{u"ENE", u"FEB", u"MAR", u"ABR", u"MAY", u"JUN", u"JUL",
                                                     u"AGO", u"SEP", u"OCT", u"NOV", u"DIC", u"CIE"};
  if (period < 1 || period > 13) return u"NONE";
  return kNames[static_cast<size_t>(period - 1)];
}

}  // namespace brelmix::charts
