#pragma once
// One log of display operations, in order across windows, and the load/show state every
// recorded window keeps. Operations can be told to fail a number of times.
#include <map>
#include <string>
#include <vector>

#include "brelmix/Displays.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::test {

struct DisplayLog {
  std::vector<std::string> calls;
  // operation name -> how many more calls of it fail
  std::map<std::string, int> failures;

  void record(std::string call, const std::string& operation) {
    calls.push_back(std::move(call));
    auto it = failures.find(operation);
    if (it == failures.end() || it->second == 0) return;
    --it->second;
    if (operation == "openClip") raiseUnplayableClip();
    if (operation == "setPicture") raiseInvalidPicture();
    raise(errDeviceIo);
  }
  void record(const std::string& operation) { record(operation, operation); }
  bool has(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
};

template <class Base>
class Recorded : public Base {
 public:
  explicit Recorded(DisplayLog& log) : log_(log) {}
  // The controls back at their initial values, as each load leaves them.
  virtual void reset() {}
  void load() override {
    log_.record("load");
    if (!loaded_) this->reset();
    loaded_ = true;
  }
  void unload() override {
    log_.record("unload");
    loaded_ = visible_ = false;
  }
  bool loaded() const override { return loaded_; }
  void show() override {
    log_.record("show");
    visible_ = true;
  }
  void hide() override {
    log_.record("hide");
    visible_ = false;
  }
  bool visible() const override { return visible_; }

 protected:
  DisplayLog& log_;
  bool loaded_ = false;
  bool visible_ = false;
};

}  // namespace brelmix::test
