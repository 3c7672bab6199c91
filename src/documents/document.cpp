// The page model's rules: cell texts and figure columns, tables from host arrays and
// recordsets, charts from chart windows, the footer, and the safe save.
#include "documents/document.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/SnapshotRecordset.hpp"
#include "platform/native_failure.hpp"
#include "platform/native_file_stream.hpp"
#include "platform/path_mapping.hpp"

namespace brelmix::documents {

namespace {

bool holdsNumber(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Long:
    case ValueKind::Double:
    case ValueKind::Currency: return true;
    default: return false;
  }
}

std::vector<Value> itemsOfRow(const Value& row) {
  const auto* o = row.get<std::shared_ptr<Object>>();
  const auto* array = o && *o ? dynamic_cast<const ValueArray*>(o->get()) : nullptr;
  if (!array) raise(errTypeMismatch, u"Tabla: cada fila debe ser una matriz de celdas");
  return array->items();
}

// The process's file creation mask, read without changing it.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

[[noreturn]] void failCell(int32_t number, size_t row, size_t column) {
  Error failure(number, classicDescription(number));
  failure.setDetail(u"Tabla: fila " + fromUtf8(std::to_string(row + 1)) + u", columna " +
                    fromUtf8(std::to_string(column + 1)));
  throw failure;
}

}  // namespace

std::vector<String> SplitColumns(StringView text) {
  std::vector<String> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find(u'|', start);
    parts.emplace_back(text.substr(start, bar == StringView::npos ? StringView::npos : bar - start));
    if (bar == StringView::npos) return parts;
    start = bar + 1;
  }
}

bool ReadsAsFigure(StringView text) {
  const RegionalSettings& r = platform::regional();
  bool digit = false;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9')
      digit = true;
    else if ((c == u'+' || c == u'-') && digit)
      return false;  // a sign stands before the digits
    else if (!(c == u'.' || c == u',' || c == r.decimalSymbol || c == r.groupingSymbol || c == u' ' || c == u'\u00A0' ||
               c == u'$' || c == u'%' || c == u'+' || c == u'-' || c == u'(' || c == u')' ||
               r.currencySymbol.find(c) != String::npos))
      return false;
  }
  return digit;
}

DocumentTable TableFromValues(std::vector<String> headings, const std::vector<std::vector<Value>>& rows,
                              const std::vector<String>& masks, bool totalRow) {
  DocumentTable table;
  const size_t columns = headings.size();
  table.headings = std::move(headings);
  table.totalRow = totalRow;
  std::vector<bool> numbers(columns, false);
  for (const auto& row : rows)
    for (size_t c = 0; c < columns; ++c)
      if (holdsNumber(row[c])) numbers[c] = true;
  std::vector<bool> figures(columns, true);
  std::vector<bool> anyText(columns, false);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<String> cells;
    for (size_t c = 0; c < columns; ++c) {
      const Value& v = rows[r][c];
      const String mask = c < masks.size() ? masks[c] : String();
      if (v.isNull() && numbers[c]) failCell(errInvalidUseOfNull, r, c);
      String text = v.isNull() ? String() : mask.empty() ? CStr(v) : lang::Format(v, mask);
      if (!holdsNumber(v) && !text.empty()) {
        anyText[c] = true;
        // A total row's label ("Total") does not make a column of figures one of texts.
        const bool label = totalRow && r + 1 == rows.size();
        if (!label && !ReadsAsFigure(text)) figures[c] = false;
      }
      cells.push_back(std::move(text));
    }
    table.rows.push_back(std::move(cells));
  }
  for (size_t c = 0; c < columns; ++c) table.figures.push_back(numbers[c] ? figures[c] : anyText[c] && figures[c]);
  return table;
}

DocumentTable TableFromArray(const ValueArray& array, std::vector<String> headings, const std::vector<String>& masks,
                             bool totalRow) {
  std::vector<std::vector<Value>> rows;
  for (const Value& row : array.items()) rows.push_back(itemsOfRow(row));
  if (headings.empty() && !rows.empty()) {
    for (const Value& v : rows.front()) headings.push_back(v.isNull() ? String() : CStr(v));
    rows.erase(rows.begin());
  }
  if (rows.empty()) raise(errInvalidCall, u"Tabla: no hay filas para la tabla");
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].size() != headings.size())
      raise(errInvalidCall, u"Tabla: la fila " + fromUtf8(std::to_string(r + 1)) +
                                u" no tiene tantas celdas como títulos tiene la tabla");
  return TableFromValues(std::move(headings), rows, masks, totalRow);
}

DocumentTable TableFromRecordset(Recordset& recordset, std::vector<String> headings, const std::vector<String>& masks,
                                 bool totalRow) {
  std::shared_ptr<Recordset> copy = recordset.cloneReadOnly();
  if (copy->recordCount() < 1 || copy->eof()) raise(errInvalidCall, u"Tabla: el recordset no tiene registros");
  // The fields in order, when the recordset can list them; else the headings name them.
  std::vector<String> fields;
  if (auto* snapshot = dynamic_cast<SnapshotRecordset*>(copy.get())) {
    for (int32_t i = 0;; ++i) {
      try {
        fields.push_back(snapshot->Fields(Value(i))->name());
      } catch (const Error& e) {
        if (e.number() != 3265) throw;
        break;
      }
    }
  } else {
    fields = headings;
  }
  if (fields.empty()) raise(errInvalidCall, u"Tabla: el recordset no tiene campos");
  if (headings.empty()) headings = fields;
  if (headings.size() != fields.size())
    raise(errInvalidCall, u"Tabla: hay " + fromUtf8(std::to_string(headings.size())) + u" títulos para " +
                              fromUtf8(std::to_string(fields.size())) + u" campos");
  std::vector<std::vector<Value>> rows;
  for (copy->moveFirst(); !copy->eof(); copy->moveNext()) {
    std::vector<Value> row;
    for (const String& f : fields) row.push_back(copy->field(f));
    rows.push_back(std::move(row));
  }
  copy->close();
  return TableFromValues(std::move(headings), rows, masks, totalRow);
}

DocumentChart ChartFromWindow(const ChartWindow& w) {
  DocumentChart chart;
  chart.type = w.chartType();
  chart.title = w.title(ChartWindow::Title::Chart);
  chart.footnote = w.title(ChartWindow::Title::Footnote);
  chart.xTitle = w.title(ChartWindow::Title::XAxis);
  chart.yTitle = w.title(ChartWindow::Title::YAxis);
  chart.legend = w.legendVisible();
  for (int32_t c = 1; c <= w.dataColumns(); ++c) chart.series.push_back(w.seriesName(c));
  for (int32_t r = 1; r <= w.dataRows(); ++r) {
    chart.categories.push_back(w.category(r));
    std::vector<double> values;
    for (int32_t c = 1; c <= w.dataColumns(); ++c) values.push_back(w.dataPoint(r, c));
    chart.values.push_back(std::move(values));
  }
  return chart;
}

String FooterText(Date made) {
  return u"Elaborado el " + lang::Format(Value(made), u"dd/mm/yyyy") + u" a las " + lang::Format(Value(made), u"hh:nn");
}

int32_t SaveDocument(const Document& document, StringView path) {
  if (document.blocks.empty()) raise(errInvalidCall, u"Guardar: el documento no tiene contenido");
  const std::optional<std::string> native = platform::fileSystem().nativePath(path);
  if (!native || native->empty()) raise(errPathNotFound);
  const auto [folder, name] = platform::detail::SplitLast(*native);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) raise(errPathNotFound);
  const bool exists = ::lstat(native->c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode)) {
    // A link is replaced itself, never written through: what it points to decides only
    // whether the path names a folder.
    struct stat pointed;
    if (::stat(native->c_str(), &pointed) == 0 && S_ISDIR(pointed.st_mode)) raise(errPathFileAccess);
  } else if (exists && S_ISDIR(st.st_mode)) {
    raise(errPathFileAccess);
  }
  // A name of blanks alone names no file a person could find again.
  if (name.find_first_not_of(" \t") == std::string::npos) raise(errPathNotFound);
  // A read-only file is not replaced, whoever the user is: its attribute must be cleared
  // first, as for any other write to it.
  const bool replacesFile = exists && S_ISREG(st.st_mode);
  if (replacesFile && !(st.st_mode & S_IWUSR)) raise(errPermissionDenied);

  // The temporary file: a name no one can foresee, created only where nothing is (so a
  // link planted there is never followed), readable by its owner alone while it is
  // written.
  std::string temporary = (folder == "/" ? std::string() : folder) + "/.brelmix-XXXXXX.tmp";
  const int fd = ::mkostemps(temporary.data(), 4, O_CLOEXEC);
  if (fd < 0) raise(errPathFileAccess);  // the folder cannot be written in
  std::unique_ptr<FileStream> out = platform::detail::WritingStream(fd);
  int32_t pages = 0;
  try {
    pages = platform::documentWriter().writePdf(document, *out);
    // The permissions the file it replaces had, or those of any new file.
    if (::fchmod(fd, replacesFile ? (st.st_mode & 07777) : (0666 & ~CurrentUmask())) != 0)
      platform::detail::RaiseErrno(errno);
    out->close();
    if (::rename(temporary.c_str(), native->c_str()) != 0) raise(errPathFileAccess);
  } catch (...) {
    out.reset();
    ::unlink(temporary.c_str());
    throw;
  }
  return pages;
}

}  // namespace brelmix::documents
