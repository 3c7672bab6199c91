#include "charts/chart_types.hpp"

#include <array>

#include "brelmix/Displays.hpp"
#include "brelmix/Error.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::charts {

namespace {

struct Named {
  StringView name;
  int code2d;
  int code3d;
};

constexpr std::array<Named, 10> kKinds{{
    {u"BARRAS", 1, 0},
    {u"B", 1, 0},
    {u"LINEAS", 3, 2},
    {u"L", 3, 2},
    {u"AREAS", 5, 4},
    {u"A", 5, 4},
    {u"PASO", 7, 6},
    {u"P", 7, 6},
    {u"COMBINADO", 9, 8},
    {u"C", 9, 8},
}};

// Upper case without the accents the kinds' names may carry.
String Folded(StringView text) {
  String s = rt::UCase(rt::Trim(text));
  for (char16_t& c : s) {
    if (c == u'Á')
      c = u'A';
    else if (c == u'Í')
      c = u'I';
  }
  return s;
}

bool IsCode(int code) { return (code >= 0 && code <= 9) || code == ChartWindow::kPie || code == ChartWindow::kRing; }

}  // namespace

std::optional<int> ChartTypeFromText(StringView text) {
  const String s = Folded(text);
  if (s.empty()) return std::nullopt;
  if (s.size() <= 2 && rt::IsDigit(s.front()) && rt::IsDigit(s.back())) {
    const int code = s.size() == 1 ? s[0] - u'0' : (s[0] - u'0') * 10 + (s[1] - u'0');
    if (IsCode(code)) return code;
  }
  if (s == u"T" || s == u"TORTA" || s == u"PIE") return ChartWindow::kPie;
  if (s == u"O" || s == u"ANILLO") return ChartWindow::kRing;
  const StringView view(s);
  for (const Named& kind : kKinds) {
    if (!view.starts_with(kind.name)) continue;
    const StringView rest = view.substr(kind.name.size());
    if (rest.empty() || rest == u" 2D") return kind.code2d;
    if (rest == u" 3D") return kind.code3d;
  }
  raise(errInvalidCall);
}

}  // namespace brelmix::charts
