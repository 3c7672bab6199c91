#pragma once
// What every fuzz target shares: the platform seams a run needs (a silent message box that
// answers without retrying, fixed regional settings, a clock that stands still) and
// the fuzzer's bytes read as the texts and numbers a target wants.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "brelmix/Clock.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/String.hpp"

namespace brelmix::fuzz {

// Answers as a user who never retries: the default button, or the box's last one where the
// default is Retry (a failure that keeps happening would be retried for ever).
class SilentBox : public MessageBox {
 public:
  int32_t show(StringView, int32_t flags, StringView) override {
    const MsgBoxButtons b = MsgBoxButtons::of(flags);
    const int32_t answer = b.defaultButton();
    return answer == vbRetry ? b.buttons[b.count - 1] : answer;
  }
};

class StillClock : public Clock {
 public:
  Date now() override { return Date::fromParts(2024, 3, 15, 10, 30, 0); }
  double timer() override { return seconds_; }
  void randomize(double) override {}
  double rnd() override { return 0.5; }
  // A pause ends at once: the timer moves on by the time asked.
  void sleep(double seconds) override { seconds_ += seconds; }

 private:
  double seconds_ = 37800.0;
};

// Reads the fuzzer's bytes front to back; past the end every read gives zero or "".
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  double number() {
    double d = 0;
    if (size_ - at_ >= sizeof d) {
      std::memcpy(&d, data_ + at_, sizeof d);
      at_ += sizeof d;
    }
    return d;
  }
  // The rest as text: UTF-8 (invalid bytes become U+FFFD) or, when `raw`, UTF-16 code units
  // as they come (unpaired surrogates included).
  String text(bool raw) {
    const uint8_t* p = data_ + at_;
    const size_t n = size_ - at_;
    at_ = size_;
    if (!raw) return fromUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
    String s(n / 2, u'\0');
    std::memcpy(s.data(), p, s.size() * sizeof(char16_t));
    return s;
  }
  // Text up to the next NUL byte (or the end), as UTF-8.
  String field() {
    size_t end = at_;
    while (end < size_ && data_[end] != 0) ++end;
    String s = fromUtf8(std::string_view(reinterpret_cast<const char*>(data_ + at_), end - at_));
    at_ = end < size_ ? end + 1 : end;
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Installs the seams once per process, and the regional settings a byte picks per input:
// the point or the comma locale, day-first or month-first dates.
inline void useSeams(uint8_t choice) {
  static const bool installed = [] {
    platform::setMessageBox(std::make_shared<SilentBox>());
    platform::setClock(std::make_shared<StillClock>());
    return true;
  }();
  (void)installed;
  RegionalSettings r = (choice & 1) ? RegionalSettings::commaLocale() : RegionalSettings::pointLocale();
  if (choice & 2) r.dateOrder = DateOrder::MonthDayYear;
  platform::setRegional(r);
}

}  // namespace brelmix::fuzz
