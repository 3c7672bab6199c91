// FrmGra on Qt: a main window with the Opciones menu, a chart (Qt Charts) above a table of
// its data whose header row and column stand for the grid's fixed row 0 and column 0.
// Printing goes to the system's default printer, or to a PDF file when one is set
// (setPrintFile, or the environment variable BRELMIX_PRINT_PDF).
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "brelmix/qt/Qt.hpp"
#include "chart_drawing.hpp"
#include "chart_legend.hpp"
#include "qt_support.hpp"
#include "qt_window.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt {

namespace {
// Per-thread settings read by pdfTarget and printed(). An empty printFile leaves the choice to
// BRELMIX_PRINT_PDF.
thread_local QString printFile;
thread_local PrintedHook printedHook;
}  // namespace

void setPrintFile(StringView pdfPath) { printFile = detail::toQ(pdfPath); }
void setPrintedHook(PrintedHook hook) { printedHook = std::move(hook); }

namespace detail {
// Runs the hook, if one is set, with the written file's path.
void printed(const QString& pdf) {
  if (printedHook) printedHook(pdf);
}
}  // namespace detail

}  // namespace brelmix::qt

namespace brelmix::qt::detail {

namespace {

using Control = ChartWindow::Control;
using Title = ChartWindow::Title;

// The classic key codes of the keys the window reports; 0 for the others.
int keyCode(const QKeyEvent& e) {
  // Letters and digits keep Qt's key values, which are their upper-case ASCII codes (A is 65, 0 is
  // 48). F1 to F12 become 112 to 123.
  const int k = e.key();
  if (k == Qt::Key_Escape) return 27;
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
  if (k == Qt::Key_Tab) return 9;
  if (k == Qt::Key_Space) return 32;
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  return 0;
}

// Printer failures: the classic printer error, with what the user can do about it.
constexpr int32_t kErrPrinter = 482;
constexpr const char16_t* kNoPrinter =
    u"No hay ninguna impresora disponible. Para imprimir el gráfico en un archivo PDF, indique "
    u"la ruta del archivo en la variable de entorno BRELMIX_PRINT_PDF";

// The printer: the PDF file set for unattended runs, else the system's default printer.
QString pdfTarget() {
  // A path given to setPrintFile wins over the environment variable; when both are empty, printing
  // goes to the default printer.
  if (!printFile.isEmpty()) return printFile;
  return qEnvironmentVariable("BRELMIX_PRINT_PDF");
}

// The widget tree behind the chart window; QtChartWindow reads and writes its public members
// directly.
class ChartWidget final : public QMainWindow {
 public:
  ChartWidget() {
    setObjectName(QStringLiteral("FrmGra"));
    setWindowTitle(QStringLiteral("Grafico"));
    styleWindow(*this);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // chartBox holds the chart view with the legend to its right and the footnote below. It, not
    // the view, is the control that moves and hides as one.
    chartBox = new QWidget(client);
    chartBox->setObjectName(QStringLiteral("MChar"));
    auto* column = new QVBoxLayout(chartBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    chart = new QChart();
    chart->setFont(windowFont());
    chart->setTitleFont(windowFont());
    chart->legend()->setFont(windowFont());
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    // Zero margins around the chart's layout let the plot use the whole view.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The chart, its legend and its footnote on one white surface.
    QPalette white = chartBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    chartBox->setPalette(white);
    chartBox->setAutoFillBackground(true);
    view = new QChartView(chart, chartBox);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    legend = new ChartLegend(chartBox);
    legend->setFont(windowFont());
    // The legend and the footnote stay hidden until redraw gives them something to show.
    legend->hide();
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The view takes all the spare width; the legend keeps the fixed width it works out from its
    // height.
    row->addWidget(view, 1);
    row->addWidget(legend);
    footnote = new QLabel(chartBox);
    footnote->setObjectName(QStringLiteral("footnote"));
    footnote->setAutoFillBackground(true);
    footnote->setStyleSheet(QStringLiteral("background: white; padding: 2px 6px;"));
    footnote->hide();
    column->addLayout(row, 1);
    column->addWidget(footnote);

    // The table starts with one data cell. The header row and column are not counted in its size;
    // setGridRows and setGridCols add one for them.
    grid = new QTableWidget(1, 1, client);
    grid->setObjectName(QStringLiteral("MFDat"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Neither the view nor the grid ever takes the focus, so every key reaches keyPressEvent.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFont(windowFont());
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setDefaultSectionSize(toPixelsY(240));

    buildMenu();
    // The design places, in twips.
    chartBox->setGeometry(toPixels({0, 0, 10215, 3840}));
    grid->setGeometry(toPixels({0, 3960, 10215, 2835}));
    // Both controls start hidden; the caller shows them through setControlVisible.
    chartBox->hide();
    grid->hide();
    // The client height is the grid's bottom edge, 3960 + 2835 = 6795 twips, plus the menu bar's
    // own height.
    resize(toPixelsX(10215), toPixelsY(6795) + menuBar()->sizeHint().height());
  }

  // Control::Chart selects the chart box; every other value selects the grid.
  QWidget* control(Control c) const { return c == Control::Chart ? chartBox : static_cast<QWidget*>(grid); }

  QWidget* chartBox = nullptr;
  QChart* chart = nullptr;
  QChartView* view = nullptr;
  ChartLegend* legend = nullptr;
  QLabel* footnote = nullptr;
  QTableWidget* grid = nullptr;
  // Null until setEvents or create supplies one. Every handler checks it, so input that arrives
  // before then is ignored or left to Qt.
  ChartWindow::Events* events = nullptr;

 protected:
  // Every key reaches the window first: its controls never take the focus.
  void keyPressEvent(QKeyEvent* e) override {
    const int code = keyCode(*e);
    // Keys without a classic code, or that arrive with no events to take them, go to QMainWindow's
    // own handling.
    if (code && events)
      events->keyDown(code);
    else
      QMainWindow::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    // This runs after Qt has applied the new size, so the handler already sees the new client
    // size.
    if (events) events->resized();
  }

 private:
  // The object names MnuTip1–9 and MnuOpt1–5 identify the items, and the handlers receive each
  // item's index, not its caption.
  void buildMenu() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Opciones"));
    options->setObjectName(QStringLiteral("Mnu00"));
    QMenu* types = options->addMenu(QStringLiteral("&Tipo de Gráfico"));
    types->setObjectName(QStringLiteral("MnuOpt0"));
    static const std::array<const char16_t*, 9> kTypes{
        u"&Barras 2D", u"Líneas &3D", u"Líneas &2D",          u"Areas 3D",           u"Areas 2D",
        u"Paso 3D",    u"Paso 2D",    u"Barras 3D/Combinado", u"Barras 2D/Combinado"};
    // Item i shows kTypes[i − 1] and reports i to chartTypeChosen, so the handler receives 1 to 9.
    for (int i = 1; i <= 9; ++i) {
      QAction* a = types->addAction(QString::fromUtf16(kTypes[static_cast<size_t>(i - 1)]));
      a->setObjectName(QStringLiteral("MnuTip%1").arg(i));
      connect(a, &QAction::triggered, this, [this, i] {
        if (events) events->chartTypeChosen(i);
      });
    }
    option(options, 1, QStringLiteral("&Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C));
    option(options, 2, QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_I));
    option(options, 3, QStringLiteral("Copiar &Datos"), {});
    // The separator takes index 4, which keeps Salir at 5.
    options->addSeparator()->setObjectName(QStringLiteral("MnuOpt4"));
    option(options, 5, QStringLiteral("&Salir"), {});
  }
  void option(QMenu* menu, int index, const QString& caption, const QKeySequence& keys) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QStringLiteral("MnuOpt%1").arg(index));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, index] {
      if (events) events->optionChosen(index);
    });
  }
};

class QtChartWindow final : public QtWindow<ChartWindow, ChartWidget> {
 public:
  void setEvents(Events* events) override {
    events_ = events;
    // The widget may not exist yet; when it does not, create() copies events_ into the new widget.
    if (ChartWidget* w = widgetOrNull()) w->events = events;
  }
  void showModal() override {
    ChartWidget& w = widget();
    // The window is shown before modalShown runs, so the modal hook gets a window that is already
    // on the screen.
    show();
    modalShown(w);
    QPointer<ChartWidget> guard(&w);
    QEventLoop loop;
    // The loop ends when the window is hidden, deleted (the QPointer turns null) or replaced by a
    // newer widget. WaitForMoreEvents sleeps between events instead of spinning.
    while (guard && guard->isVisible() && widgetOrNull() == guard.data())
      loop.processEvents(QEventLoop::WaitForMoreEvents);
  }

  // The grid: its header row is row 0, its header column column 0.
  void clearGrid() override {
    QTableWidget* g = widget().grid;
    // clearContents removes the cells but keeps the header items, so each header gets a fresh
    // empty item. The corner text lives in corner_ and is cleared as well.
    g->clearContents();
    for (int c = 0; c < g->columnCount(); ++c) g->setHorizontalHeaderItem(c, new QTableWidgetItem());
    for (int r = 0; r < g->rowCount(); ++r) g->setVerticalHeaderItem(r, new QTableWidgetItem());
    corner_.clear();
  }
  // The counts include the header row and column: a 4×3 table reports 5 rows and 4 columns.
  int32_t gridRows() const override { return widget().grid->rowCount() + 1; }
  int32_t gridCols() const override { return widget().grid->columnCount() + 1; }
  void setGridRows(int32_t rows) override {
    // At least one is needed because row 0 is the header: setGridRows(5) leaves four table rows.
    if (rows < 1) raise(errInvalidPropertyIndex);
    widget().grid->setRowCount(rows - 1);
  }
  void setGridCols(int32_t cols) override {
    if (cols < 1) raise(errInvalidPropertyIndex);
    widget().grid->setColumnCount(cols - 1);
  }
  String cellText(int32_t row, int32_t col) const override {
    checkCell(row, col);
    const QTableWidget* g = widget().grid;
    // Row 0 maps to the horizontal header and column 0 to the vertical header, each shifted down
    // by one. The corner has no item and is read from corner_.
    const QTableWidgetItem* item = row == 0 && col == 0 ? nullptr
                                   : row == 0           ? g->horizontalHeaderItem(col - 1)
                                   : col == 0           ? g->verticalHeaderItem(row - 1)
                                                        : g->item(row - 1, col - 1);
    if (row == 0 && col == 0) return corner_;
    return item ? fromQ(item->text()) : String();
  }
  void setCellText(int32_t row, int32_t col, StringView text) override {
    checkCell(row, col);
    QTableWidget* g = widget().grid;
    const QString t = toQ(text);
    if (row == 0 && col == 0)
      corner_ = String(text);
    else if (row == 0)
      g->setHorizontalHeaderItem(col - 1, new QTableWidgetItem(t));
    else if (col == 0)
      g->setVerticalHeaderItem(row - 1, new QTableWidgetItem(t));
    else {
      auto* item = new QTableWidgetItem(t);
      // Data cells are right-aligned; header texts keep the headers' own alignment.
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->setItem(row - 1, col - 1, item);
    }
  }
  void setColumnWidth(int32_t col, int32_t twips) override {
    // Only the column is checked. Column 0 sets the width of the row-header strip.
    checkCell(0, col);
    QTableWidget* g = widget().grid;
    if (col == 0)
      g->verticalHeader()->setFixedWidth(toPixelsX(twips));
    else
      g->setColumnWidth(col - 1, toPixelsX(twips));
  }

  // The chart's data, kind and texts; drawn on redraw().
  int chartType() const override { return data_.type; }
  // The code is only stored; the chart changes on the next redraw().
  void setChartType(int code) override { data_.type = code; }
  int32_t dataColumns() const override { return static_cast<int32_t>(data_.series.size()); }
  int32_t dataRows() const override { return static_cast<int32_t>(data_.categories.size()); }
  // Both data dimensions must stay at least one.
  void setDataColumns(int32_t count) override {
    if (count < 1) raise(errInvalidPropertyIndex);
    resizeData(dataRows(), count);
  }
  void setDataRows(int32_t count) override {
    if (count < 1) raise(errInvalidPropertyIndex);
    resizeData(count, dataColumns());
  }
  void setDataPoint(int32_t row, int32_t column, double value, StringView label) override {
    checkPoint(row, column);
    // Data positions are 1-based: point (1, 1) is values[0][0].
    data_.values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = value;
    data_.labels[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = toQ(label);
  }
  double dataPoint(int32_t row, int32_t column) const override {
    checkPoint(row, column);
    return data_.values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
  }
  void setSeriesName(int32_t column, StringView name) override {
    // Passing row 1 means the check falls on the column alone.
    checkPoint(1, column);
    data_.series[column - 1] = toQ(name);
  }
  String seriesName(int32_t column) const override {
    checkPoint(1, column);
    return fromQ(data_.series[column - 1]);
  }
  void setCategory(int32_t row, StringView label) override {
    checkPoint(row, 1);
    data_.categories[row - 1] = toQ(label);
  }
  String category(int32_t row) const override {
    checkPoint(row, 1);
    return fromQ(data_.categories[row - 1]);
  }
  void setTitle(Title which, StringView text) override {
    switch (which) {
      case Title::Chart: data_.title = toQ(text); break;
      // The footnote belongs to the label below the chart, not to ChartData, so drawChart never
      // sees it.
      case Title::Footnote: footnote_ = toQ(text); break;
      case Title::XAxis: data_.xTitle = toQ(text); break;
      case Title::YAxis: data_.yTitle = toQ(text); break;
    }
  }
  String title(Title which) const override {
    switch (which) {
      case Title::Chart: return fromQ(data_.title);
      case Title::Footnote: return fromQ(footnote_);
      case Title::XAxis: return fromQ(data_.xTitle);
      case Title::YAxis: return fromQ(data_.yTitle);
    }
    return {};
  }
  void setLegendVisible(bool visible) override { data_.legend = visible; }
  bool legendVisible() const override { return data_.legend; }
  void redraw() override {
    ChartWidget& w = widget();
    // The legend gets entries only when data_.legend is set and there is something to name;
    // otherwise it is hidden.
    w.legend->setEntries(drawChart(*w.chart, data_));
    w.legend->setVisible(!w.legend->entries().empty());
    w.footnote->setText(footnote_);
    w.footnote->setVisible(!footnote_.isEmpty());
  }

  TwipsRect controlBounds(Control c) const override { return toTwips(widget().control(c)->geometry()); }
  void setControlBounds(Control c, TwipsRect r) override { widget().control(c)->setGeometry(toPixels(r)); }
  bool controlVisible(Control c) const override { return !widget().control(c)->isHidden(); }
  void setControlVisible(Control c, bool visible) override { widget().control(c)->setVisible(visible); }
  TwipsRect bounds() const override { return toTwips(widget().frameGeometry()); }
  void setBounds(TwipsRect r) override { setOuterBounds(widget(), r); }
  bool minimised() const override { return widget().isMinimized(); }
  TwipsSize clientSize() const override {
    const QSize s = widget().centralWidget()->size();
    return {toTwipsX(s.width()), toTwipsY(s.height())};
  }

  // Turning the wait pointer off removes every stacked override cursor, so one call with false
  // undoes any number of calls with true.
  void setWaitPointer(bool wait) override {
    if (wait)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  void copyChart() override {
    ChartWidget& w = widget();
    // The chart with its legend and footnote.
    const QImage picture = w.chartBox->grab().toImage();
    // A null image means the grab failed; the clipboard is then left as it was.
    if (picture.isNull()) raise(errDeviceIo);
    QGuiApplication::clipboard()->setImage(picture);
  }
  void printClipboardPicture() override {
    // This prints whatever picture the clipboard holds, which is the chart after copyChart.
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull()) raise(errInvalidPicture);
    const QString pdf = pdfTarget();
    // Without a printer the box says so and how to print to a file.
    if (pdf.isEmpty() && QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty())
      raise(kErrPrinter, kNoPrinter);
    // Without a PDF path, the printer keeps its default output, the system's default printer.
    QPrinter printer(QPrinter::HighResolution);
    if (!pdf.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
    }
    printer.setDocName(QStringLiteral("Grafico"));
    // The page turned to the picture's shape; the picture fitted to the page from its
    // origin, keeping its proportions.
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
      raise(kErrPrinter, pdf.isEmpty() ? kNoPrinter : u"No se puede escribir el archivo PDF");
    // A 900 × 400 picture on a 9000 × 6000 page scales by min(10, 15) = 10 and fills 9000 × 4000
    // from the top-left corner.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / static_cast<double>(picture.width()),
                                  page.height() / static_cast<double>(picture.height()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, picture.width() * scale, picture.height() * scale), picture);
    if (!painter.end()) raise(kErrPrinter, u"No se puede escribir el archivo PDF");
    // The hook gets the absolute path, and only when a PDF file was written.
    if (!pdf.isEmpty()) printed(QFileInfo(pdf).absoluteFilePath());
  }

 protected:
  // Each new widget starts from fresh data: one row, one column, and no titles, footnote or corner
  // text.
  ChartWidget* create() override {
    auto* w = new ChartWidget();
    w->events = events_;
    data_ = ChartData();
    resizeData(1, 1);
    footnote_.clear();
    corner_.clear();
    return w;
  }
  // A widget left over after detaching stops reporting to the events.
  void detach(ChartWidget& w) override { w.events = nullptr; }
  // The first chart window is centred; one shown while another is still on the screen
  // cascades, a step below and to the right of the last one placed, back to the screen's
  // top-left corner when the step would take it off the screen.
  void place(ChartWidget& w) override {
    // lastPlaced is a QPointer, so a window that has been deleted reads as null and the new window
    // is centred.
    QWidget* last = lastPlaced;
    lastPlaced = &w;
    if (!last || last == &w || !last->isVisible()) {
      centre(w);
      return;
    }
    QScreen* s = last->screen() ? last->screen() : QGuiApplication::primaryScreen();
    // When there is no screen at all, a 1024×768 area is assumed.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint at = last->frameGeometry().topLeft() + QPoint(toPixelsX(kCascadeStep), toPixelsY(kCascadeStep));
    const QSize size = w.frameGeometry().size();
    // QRect's right and bottom edges are inclusive, hence the +1. A window that would cross either
    // edge goes to the area's top-left corner.
    if (at.x() + size.width() > area.right() + 1 || at.y() + size.height() > area.bottom() + 1) at = area.topLeft();
    w.move(at);
  }

 private:
  static constexpr int32_t kCascadeStep = 450;  // twips: a title bar's height and a little more
  // One per thread, shared by every chart window on it, so the cascade follows the last window
  // placed by any of them.
  static inline thread_local QPointer<QWidget> lastPlaced;

  void checkCell(int32_t row, int32_t col) const {
    // Grid positions run from 0 (the headers) to the count minus one.
    if (row < 0 || col < 0 || row >= gridRows() || col >= gridCols()) raise(errInvalidPropertyIndex);
  }
  void checkPoint(int32_t row, int32_t column) const {
    // Data positions run from 1 up to the count.
    if (row < 1 || column < 1 || row > dataRows() || column > dataColumns()) raise(errInvalidPropertyIndex);
  }
  void resizeData(int32_t rows, int32_t cols) {
    // Existing cells keep their values, new cells get 0 and an empty label, and shrinking drops
    // the trailing rows or columns. For example, going from 2×3 to 2×4 adds a column of zeros.
    data_.series.resize(cols);
    data_.categories.resize(rows);
    data_.values.resize(static_cast<size_t>(rows));
    data_.labels.resize(static_cast<size_t>(rows));
    for (auto& r : data_.values) r.resize(static_cast<size_t>(cols), 0.0);
    for (auto& r : data_.labels) r.resize(static_cast<size_t>(cols));
  }

  // Kept here so that a widget created later still gets the events.
  Events* events_ = nullptr;
  // The chart's data, stored apart from the widget; create() resets it and redraw() draws it.
  ChartData data_;
  QString footnote_;
  String corner_;
};

}  // namespace

std::unique_ptr<ChartWindow> newChartWindow() { return std::make_unique<QtChartWindow>(); }

}  // namespace brelmix::qt::detail
