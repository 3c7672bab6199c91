// Documents as PDF files with Qt: A4 pages written by QPdfWriter and painted with QPainter
// (text and rules as vectors), tables with their headings repeated on every page they
// cross, charts drawn by the chart window's own drawing (Qt Charts, rendered as vectors)
// with their legend, and a footer on every page: the date made, the document's title and
// "Página n de N". The document is laid out twice: once to count the pages, once to paint.
// No text is cut: a paragraph or a table's cell is wrapped within its width (inside a word
// too when the word alone is wider), and a paragraph or a row taller than what is left of
// the page goes on over the next ones. The PDF goes into the stream the caller opened.
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "brelmix/Documents.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "brelmix/qt/Qt.hpp"
#include "chart_drawing.hpp"
#include "qt_support.hpp"

namespace brelmix::qt {

namespace {

using detail::toQ;

constexpr int kDpi = 600;           // painter units per inch
constexpr double kMarginMm = 15.0;  // every side
constexpr double kFooterMm = 8.0;   // the footer's band inside the bottom margin
const QColor kRule(120, 120, 120);
const QColor kHeadingFill(228, 232, 238);
const QColor kStripe(246, 247, 249);

double mm(double millimetres) { return millimetres / 25.4 * kDpi; }

QFont font(double points, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// The lines a text takes in `width`: its own line breaks kept, each line broken between
// words, and inside a word wider than the width. An empty text is one empty line.
// A text's own lines (CR LF, CR or LF between them).
QStringList ownLines(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
  return text.split(breaks);
}

QStringList wrappedLines(const QString& text, const QFont& f, QPaintDevice* device, double width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : ownLines(text)) {
    QTextLayout layout(paragraph, f, device);
    layout.setTextOption(option);
    layout.beginLayout();
    const qsizetype before = lines.size();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max(width, 1.0));
      QString part = paragraph.mid(line.textStart(), line.textLength());
      while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
      lines << part;
    }
    layout.endLayout();
    if (lines.size() == before) lines << QString();
  }
  return lines;
}

// One pass over the document: with `paint` false it only counts the pages.
class Pass {
 public:
  Pass(const Document& doc, QPdfWriter& writer, QPainter* painter, int totalPages)
      : doc_(doc), writer_(writer), painter_(painter), total_(totalPages) {}

  int run() {
    startPage(doc_.landscape, true);
    for (const DocumentBlock& b : doc_.blocks) {
      switch (b.kind) {
        case DocumentBlock::Kind::Title: text(b.text, font(17, true), mm(2), mm(4)); break;
        case DocumentBlock::Kind::Heading: heading(b.text); break;
        case DocumentBlock::Kind::Paragraph: text(b.text, font(10), 0, mm(3)); break;
        case DocumentBlock::Kind::Table: table(b.table); break;
        case DocumentBlock::Kind::Chart: chart(b.chart); break;
        case DocumentBlock::Kind::PageBreak: startPage(b.landscape, false); break;
      }
    }
    footer();
    return page_;
  }

 private:
  QRectF content() const { return content_; }
  double left() const { return content_.height() - (y_ - content_.top()); }

  QSizeF pageSize(bool landscape) const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kDpi;
    return landscape ? QSizeF(a4.height(), a4.width()) : a4;
  }

  void startPage(bool landscape, bool first) {
    if (!first) {
      footer();
      if (painter_) {
        writer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!writer_.newPage()) raise(errPathFileAccess, u"No se puede escribir el archivo PDF");
      }
    }
    landscape_ = landscape;
    ++page_;
    const QSizeF size = pageSize(landscape);
    content_ = QRectF(mm(kMarginMm), mm(kMarginMm), size.width() - 2 * mm(kMarginMm),
                      size.height() - 2 * mm(kMarginMm) - mm(kFooterMm));
    y_ = content_.top();
    pageHasContent_ = false;
  }
  void ensure(double height) {
    if (pageHasContent_ && height > left()) startPage(landscape_, false);
  }

  void footer() {
    if (!painter_) return;
    const QSizeF size = pageSize(landscape_);
    const QRectF band(mm(kMarginMm), size.height() - mm(kMarginMm) - mm(kFooterMm) + mm(3),
                      size.width() - 2 * mm(kMarginMm), mm(kFooterMm) - mm(3));
    painter_->save();
    painter_->setPen(kRule);
    painter_->drawLine(band.topLeft(), band.topRight());
    painter_->setFont(font(8));
    painter_->setPen(QColor(70, 70, 70));
    QString label = toQ(doc_.pageLabel);
    label.replace(QStringLiteral("{n}"), QString::number(page_));
    label.replace(QStringLiteral("{total}"), QString::number(total_));
    painter_->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, toQ(doc_.footer));
    painter_->drawText(band, Qt::AlignRight | Qt::AlignVCenter, label);
    // The title in the middle, when it fits between the two without touching them.
    const QFontMetricsF m(painter_->font(), &writer_);
    const double side = std::max(m.horizontalAdvance(toQ(doc_.footer)), m.horizontalAdvance(label)) + mm(4);
    const QString title = m.elidedText(toQ(doc_.title), Qt::ElideRight, band.width() - 2 * side);
    if (!title.isEmpty() && title != QStringLiteral("…"))
      painter_->drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter_->restore();
  }

  QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, &writer_); }

  void text(const String& s, const QFont& f, double before, double after) {
    const QStringList lines = wrappedLines(toQ(s), f, &writer_, content_.width());
    const double line = metrics(f).lineSpacing();
    if (pageHasContent_) y_ += before;
    ensure(static_cast<double>(lines.size()) * line);
    if (painter_) {
      painter_->setFont(f);
      painter_->setPen(Qt::black);
    }
    // Line by line: a text taller than the page goes on over the next ones.
    for (const QString& l : lines) {
      if (line > left() && y_ > content_.top()) startPage(landscape_, false);
      if (painter_) {
        painter_->setFont(f);
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(content_.left(), y_, content_.width(), line), Qt::AlignLeft | Qt::AlignVCenter, l);
      }
      y_ += line;
    }
    y_ += after;
    pageHasContent_ = true;
  }

  void heading(const String& s) {
    // A heading stays with at least a few lines of what follows it.
    if (pageHasContent_ && left() < mm(40)) startPage(landscape_, false);
    text(s, font(12.5, true), mm(4), mm(2));
  }

  // The widths of the columns in `room`: each column that fits in its share keeps its own
  // width, and the columns wider than that share what is left equally (their texts are
  // wrapped to it).
  static void fitColumns(std::vector<double>& widths, double room) {
    std::vector<size_t> open(widths.size());
    for (size_t c = 0; c < open.size(); ++c) open[c] = c;
    while (!open.empty()) {
      const double share = room / static_cast<double>(open.size());
      std::vector<size_t> wide;
      for (size_t c : open) {
        if (widths[c] <= share)
          room -= widths[c];
        else
          wide.push_back(c);
      }
      if (wide.size() == open.size()) {
        for (size_t c : wide) widths[c] = share;
        return;
      }
      open = std::move(wide);
    }
  }

  void table(const DocumentTable& t) {
    const size_t columns = t.headings.size();
    if (columns == 0) return;
    // The widest text of each column at 9 points, then the whole table scaled down (to 6
    // points at the least) when it is wider than the page; still wider, the widest
    // columns are narrowed to fit and their texts wrapped.
    double points = 9;
    std::vector<double> widths;
    const double pad = mm(2);
    auto widest = [](const QFontMetricsF& m, const String& text) {
      double w = 0;
      for (const QString& line : ownLines(toQ(text))) w = std::max(w, m.horizontalAdvance(line));
      return w;
    };
    for (;;) {
      widths.assign(columns, 0);
      const QFontMetricsF plain = metrics(font(points)), bold = metrics(font(points, true));
      for (size_t c = 0; c < columns; ++c) {
        widths[c] = widest(bold, t.headings[c]);
        for (size_t r = 0; r < t.rows.size(); ++r)
          widths[c] = std::max(widths[c], widest(t.totalRow && r + 1 == t.rows.size() ? bold : plain, t.rows[r][c]));
        widths[c] += 2 * pad;
      }
      double total = 0;
      for (double w : widths) total += w;
      if (total <= content_.width()) break;
      if (points <= 6) {
        fitColumns(widths, content_.width());
        break;
      }
      points = std::max(6.0, points * content_.width() / total);
    }
    double width = 0;
    for (double w : widths) width += w;
    const double lineHeight = metrics(font(points)).height();
    const double rowHeight = lineHeight * 1.45;
    const double band = rowHeight - lineHeight;  // above and below a row's lines
    // Each cell's lines in its column.
    auto cellLines = [&](const std::vector<String>& cells, bool bold) {
      std::vector<QStringList> lines;
      size_t most = 1;
      for (size_t c = 0; c < columns; ++c) {
        lines.push_back(wrappedLines(toQ(cells[c]), font(points, bold), &writer_, widths[c] - 2 * pad));
        most = std::max(most, static_cast<size_t>(lines.back().size()));
      }
      return std::make_pair(lines, most);
    };
    // Lines [first, first + count) of each cell, from y_.
    auto paintLines = [&](const std::vector<QStringList>& lines, size_t first, size_t count) {
      double x = content_.left();
      for (size_t c = 0; c < columns; ++c) {
        const Qt::Alignment a = (t.figures[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        for (size_t i = first; i < first + count && i < static_cast<size_t>(lines[c].size()); ++i)
          painter_->drawText(QRectF(x + pad, y_ + band / 2 + static_cast<double>(i - first) * lineHeight,
                                    widths[c] - 2 * pad, lineHeight),
                             a, lines[c][static_cast<qsizetype>(i)]);
        x += widths[c];
      }
    };
    const auto heading = cellLines(t.headings, true);
    const std::vector<QStringList>& headingLines = heading.first;
    const size_t headingCount = heading.second;
    const double headingHeight = static_cast<double>(headingCount) * lineHeight + band;
    if (pageHasContent_) y_ += mm(1.5);
    auto headingRow = [&] {
      if (painter_) {
        painter_->fillRect(QRectF(content_.left(), y_, width, headingHeight), kHeadingFill);
        painter_->setFont(font(points, true));
        painter_->setPen(Qt::black);
        paintLines(headingLines, 0, headingCount);
        painter_->setPen(QPen(kRule, mm(0.2)));
        painter_->drawLine(QPointF(content_.left(), y_ + headingHeight),
                           QPointF(content_.left() + width, y_ + headingHeight));
      }
      y_ += headingHeight;
    };
    // The headings and two rows at least stay together.
    ensure(headingHeight + rowHeight * 2);
    headingRow();
    for (size_t r = 0; r < t.rows.size(); ++r) {
      const bool total = t.totalRow && r + 1 == t.rows.size();
      const auto cells = cellLines(t.rows[r], total);
      const std::vector<QStringList>& lines = cells.first;
      const size_t count = cells.second;
      const double height = static_cast<double>(count) * lineHeight + band;
      // A row goes whole to the next page when it fits there; one taller than a page
      // fills what is left of each page and goes on over the next.
      const double fresh = content_.height() - headingHeight;
      if (height > left() && (height <= fresh || left() < lineHeight + band)) {
        startPage(landscape_, false);
        headingRow();
      }
      for (size_t first = 0; first < count;) {
        if (first > 0) {
          startPage(landscape_, false);
          headingRow();
        }
        const size_t fits = static_cast<size_t>(std::max(1.0, std::floor((left() - band) / lineHeight)));
        const size_t part = std::min(count - first, fits);
        const double partHeight = static_cast<double>(part) * lineHeight + band;
        if (painter_) {
          if (!total && r % 2 == 1) painter_->fillRect(QRectF(content_.left(), y_, width, partHeight), kStripe);
          if (total && first == 0) {
            painter_->setPen(QPen(Qt::black, mm(0.3)));
            painter_->drawLine(QPointF(content_.left(), y_), QPointF(content_.left() + width, y_));
          }
          painter_->setFont(font(points, total));
          painter_->setPen(Qt::black);
          paintLines(lines, first, part);
        }
        y_ += partHeight;
        first += part;
      }
    }
    if (painter_) {
      painter_->setPen(QPen(kRule, mm(0.2)));
      painter_->drawLine(QPointF(content_.left(), y_), QPointF(content_.left() + width, y_));
    }
    y_ += mm(3);
    pageHasContent_ = true;
  }

  void chart(const DocumentChart& c) {
    // The chart takes the page's width and at most the height that keeps its shape; a
    // page with less than half its height left begins a new one.
    const double wanted = std::min(content_.width() * 0.62, content_.height());
    if (pageHasContent_ && left() < std::min(wanted, content_.height() * 0.5)) startPage(landscape_, false);
    if (pageHasContent_) y_ += mm(2);
    const double height = std::min(wanted, left());
    const QRectF area(content_.left(), y_, content_.width(), height);
    if (painter_) paintChart(c, area);
    y_ += height + mm(3);
    pageHasContent_ = true;
  }

  void paintChart(const DocumentChart& c, const QRectF& area) {
    detail::ChartData data;
    data.type = c.type;
    for (const String& s : c.series) data.series << toQ(s);
    for (const String& s : c.categories) data.categories << toQ(s);
    data.values = c.values;
    for (const auto& row : c.values) {
      std::vector<QString> labels;
      for (double v : row) labels.push_back(toQ(lang::Format(Value(v), u"#,##0.00")));
      data.labels.push_back(std::move(labels));
    }
    data.title = toQ(c.title);
    data.xTitle = toQ(c.xTitle);
    data.yTitle = toQ(c.yTitle);
    data.legend = c.legend;

    // The chart is laid out in a scene of screen-like units (so its fonts keep their
    // proportions) and rendered into the area as vectors.
    const double unit = area.width() / 1000.0;  // painter units per scene unit
    // Scene units are pixels at 96 per inch: the legend's text is sized in them.
    QFont legendFont = font(8.5);
    legendFont.setPixelSize(12);
    QChart chart;
    chart.setFont(font(8.5));
    chart.setTitleFont(font(11, true));
    chart.setBackgroundRoundness(0);
    chart.setDropShadowEnabled(false);
    chart.setMargins(QMargins(4, 4, 4, 4));
    const std::vector<detail::LegendEntry> entries = detail::drawChart(chart, data);

    // The legend at the chart's right: every entry, in as many columns as the height needs.
    QGraphicsScene scene;
    const double sceneHeight = area.height() / unit;
    const QFontMetricsF lm(legendFont);
    const double entryHeight = lm.height() * 1.5;
    const int perColumn = std::max(1, static_cast<int>((sceneHeight - 40) / entryHeight));
    const int legendColumns =
        c.legend && !entries.empty() ? (static_cast<int>(entries.size()) + perColumn - 1) / perColumn : 0;
    std::vector<double> columnWidths(static_cast<size_t>(legendColumns), 0);
    for (size_t i = 0; i < entries.size() && legendColumns > 0; ++i) {
      double& w = columnWidths[i / static_cast<size_t>(perColumn)];
      w = std::max(w, lm.horizontalAdvance(entries[i].name) + 30);
    }
    double legendWidth = 0;
    for (double w : columnWidths) legendWidth += w;
    if (legendColumns > 0) legendWidth += 16;
    const double footnoteHeight = c.footnote.empty() ? 0 : lm.height() * 1.6;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(0, 0, 1000 - legendWidth, sceneHeight - footnoteHeight));

    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing);
    scene.render(painter_,
                 QRectF(area.left(), area.top(), (1000 - legendWidth) * unit, (sceneHeight - footnoteHeight) * unit),
                 QRectF(0, 0, 1000 - legendWidth, sceneHeight - footnoteHeight));
    scene.removeItem(&chart);
    // Painted in scene units from here on.
    painter_->translate(area.topLeft());
    painter_->scale(unit, unit);
    painter_->setFont(legendFont);
    double x = 1000 - legendWidth + 8;
    const double top = std::max(20.0, (sceneHeight - footnoteHeight - perColumn * entryHeight) / 2);
    for (size_t i = 0; i < entries.size() && legendColumns > 0; ++i) {
      const size_t column = i / static_cast<size_t>(perColumn);
      if (i > 0 && i % static_cast<size_t>(perColumn) == 0) x += columnWidths[column - 1];
      const double y = top + static_cast<double>(i % static_cast<size_t>(perColumn)) * entryHeight;
      const QRectF mark(x, y + (entryHeight - 12) / 2, 20, 12);
      if (entries[i].line) {
        painter_->setPen(QPen(entries[i].colour, 3));
        painter_->drawLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
      } else {
        painter_->fillRect(mark, entries[i].colour);
      }
      painter_->setPen(Qt::black);
      painter_->drawText(QRectF(x + 26, y, columnWidths[column] - 26, entryHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         entries[i].name);
    }
    if (!c.footnote.empty()) {
      painter_->setPen(QColor(60, 60, 60));
      painter_->drawText(QRectF(6, sceneHeight - footnoteHeight, 1000 - 12, footnoteHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, toQ(c.footnote));
    }
    painter_->restore();
  }

  const Document& doc_;
  QPdfWriter& writer_;
  QPainter* painter_;
  int total_;
  int page_ = 0;
  bool landscape_ = false;
  bool pageHasContent_ = false;
  QRectF content_;
  double y_ = 0;
};

// The caller's stream as the device QPdfWriter writes into: written in order, never read.
// A failure of the stream stops the writing and is kept, to go on once Qt has let go.
class StreamDevice final : public QIODevice {
 public:
  explicit StreamDevice(FileStream& out) : out_(out) { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }
  const std::optional<Error>& failure() const { return failure_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failure_) return -1;
    try {
      size_t done = 0;
      while (done < static_cast<size_t>(size)) done += out_.write(data + done, static_cast<size_t>(size) - done);
      return size;
    } catch (const Error& e) {
      failure_ = e;
      return -1;
    }
  }

 private:
  FileStream& out_;
  std::optional<Error> failure_;
};

class QtPdfWriter final : public DocumentWriter {
 public:
  int32_t writePdf(const Document& document, FileStream& out) override {
    StreamDevice device(out);
    int pages = 0;
    {
      QPdfWriter writer(&device);
      writer.setResolution(kDpi);
      writer.setTitle(toQ(document.title));
      writer.setCreator(QStringLiteral("Brelmix"));
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      pages = Pass(document, writer, nullptr, 0).run();
      QPainter painter;
      if (!painter.begin(&writer)) raise(errPathFileAccess, u"No se puede escribir el archivo PDF");
      Pass(document, writer, &painter, pages).run();
      const bool ended = painter.end();
      if (device.failure()) throw *device.failure();
      if (!ended) raise(errPathFileAccess, u"No se puede escribir el archivo PDF");
    }
    if (device.failure()) throw *device.failure();
    return pages;
  }
};

}  // namespace

std::shared_ptr<DocumentWriter> newPdfWriter() { return std::make_shared<QtPdfWriter>(); }

}  // namespace brelmix::qt
