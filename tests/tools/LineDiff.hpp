#pragma once
// A readable line diff for golden-file tests: the lines only in the expected text start
// with "-", the lines only in the actual text with "+", and up to two unchanged lines
// around each change with " "; every line carries its number in the expected (-, " ") or
// actual (+) text.
#include <algorithm>
#include <string>
#include <vector>

namespace brelmix::test {

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "  (no line break at the end)");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string lineDiff(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = splitLines(expected), b = splitLines(actual);
  // Longest common subsequence of the lines between the common head and tail.
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const size_t n = a.size() - head - tail, m = b.size() - head - tail;
  // Past a few million pairs the middle shows as removed, then added.
  const bool matchMiddle = n * m <= 4'000'000;
  std::vector<std::vector<int>> common(matchMiddle ? n + 1 : 1, std::vector<int>(matchMiddle ? m + 1 : 1, 0));
  for (size_t i = matchMiddle ? n : 0; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      common[i][j] =
          a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);

  struct Line {
    char mark;
    size_t number;
    const std::string* text;
  };
  std::vector<Line> script;
  for (size_t k = 0; k < head; ++k) script.push_back({' ', k + 1, &a[k]});
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (matchMiddle && i < n && j < m && a[head + i] == b[head + j]) {
      script.push_back({' ', head + i + 1, &a[head + i]});
      ++i, ++j;
    } else if (i < n && (j == m || !matchMiddle || common[i + 1][j] >= common[i][j + 1])) {
      script.push_back({'-', head + i + 1, &a[head + i]});
      ++i;
    } else {
      script.push_back({'+', head + j + 1, &b[head + j]});
      ++j;
    }
  }
  for (size_t k = a.size() - tail; k < a.size(); ++k) script.push_back({' ', k + 1, &a[k]});

  constexpr size_t kContext = 2;
  std::string out;
  size_t lastShown = 0;  // one past the last line written
  for (size_t k = 0; k < script.size(); ++k) {
    bool nearChange = false;
    for (size_t d = k >= kContext ? k - kContext : 0; d <= std::min(k + kContext, script.size() - 1); ++d)
      nearChange = nearChange || script[d].mark != ' ';
    if (!nearChange) continue;
    if (lastShown != 0 && k > lastShown) out += "...\n";
    out += script[k].mark + std::to_string(script[k].number) + ": " + *script[k].text + "\n";
    lastShown = k + 1;
  }
  return out;
}

}  // namespace brelmix::test
