#include "charts/chart_types.hpp"

#include <array>

#include "brelmix/Displays.hpp"
#include "brelmix/Error.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::charts {

namespace {

struct Named {
  StringView name;
  ChartType code2d;
  ChartType code3d;
};

constexpr std::array<Named, 10> kKinds{{
    {u"BARRAS", ChartType::Bars, ChartType::Bars3D},
    {u"B", ChartType::Bars, ChartType::Bars3D},
    {u"LINEAS", ChartType::Lines, ChartType::Lines3D},
    {u"L", ChartType::Lines, ChartType::Lines3D},
    {u"AREAS", ChartType::Areas, ChartType::Areas3D},
    {u"A", ChartType::Areas, ChartType::Areas3D},
    {u"PASO", ChartType::Steps, ChartType::Steps3D},
    {u"P", ChartType::Steps, ChartType::Steps3D},
    {u"COMBINADO", ChartType::Combined, ChartType::Combined3D},
    {u"C", ChartType::Combined, ChartType::Combined3D},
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

bool IsCode(int code) { return kChartTypeNames.find(rt::CodeOf<ChartType>(code)) != nullptr; }

int Code(ChartType type) { return static_cast<int>(type); }

}  // namespace

std::optional<int> ChartTypeFromText(StringView text) {
  const String s = Folded(text);
  if (s.empty()) return std::nullopt;
  if (s.size() <= 2 && rt::IsDigit(s.front()) && rt::IsDigit(s.back())) {
    const int code = s.size() == 1 ? s[0] - u'0' : (s[0] - u'0') * 10 + (s[1] - u'0');
    if (IsCode(code)) return code;
  }
  if (s == u"T" || s == u"TORTA" || s == u"PIE") return Code(ChartType::Pie);
  if (s == u"O" || s == u"ANILLO") return Code(ChartType::Ring);
  const StringView view(s);
  for (const Named& kind : kKinds) {
    if (!view.starts_with(kind.name)) continue;
    const StringView rest = view.substr(kind.name.size());
    if (rest.empty() || rest == u" 2D") return Code(kind.code2d);
    if (rest == u" 3D") return Code(kind.code3d);
  }
  raise(errInvalidCall);
}

}  // namespace brelmix::charts
