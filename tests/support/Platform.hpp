#pragma once
// Installs the test doubles of every platform seam for one test and restores the defaults
// afterwards: a scripted message box, fixed regional settings (the point locale unless
// the test picks another) and a fixed clock. The host settings object is set up as a host
// would (a clToolIni alive for the whole test).
#include <gtest/gtest.h>

#include <memory>

#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clToolIni.hpp"
#include "tests/support/FixedClock.hpp"
#include "tests/support/ScriptedMessageBox.hpp"

namespace brelmix::test {

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    box = std::make_shared<ScriptedMessageBox>();
    clock = std::make_shared<FixedClock>();
    platform::setMessageBox(box);
    platform::setClock(clock);
    platform::setRegional(RegionalSettings::pointLocale());
    toolIni = std::make_unique<clToolIni>();
  }
  ~PlatformTest() override {
    toolIni.reset();
    platform::setMessageBox(nullptr);
    platform::setClock(nullptr);
    platform::resetRegional();
  }

  void usePointLocale() { platform::setRegional(RegionalSettings::pointLocale()); }
  void useCommaLocale() { platform::setRegional(RegionalSettings::commaLocale()); }
  void useMonthFirstDates() {
    RegionalSettings r = platform::regional();
    r.dateOrder = DateOrder::MonthDayYear;
    platform::setRegional(r);
  }

  std::shared_ptr<ScriptedMessageBox> box;
  std::shared_ptr<FixedClock> clock;
  std::unique_ptr<clToolIni> toolIni;
};

}  // namespace brelmix::test
