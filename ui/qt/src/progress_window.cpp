// FrmBar on Qt: a frameless grey window with the title, message and counter labels, two
// progress bars and an animation player below them.
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>

#include "qt_support.hpp"
#include "qt_window.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt::detail {

namespace {

using Label = ProgressWindow::Label;
using Bar = ProgressWindow::Bar;

class BarWidget final : public QFrame {
 public:
  BarWidget() : QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    styleWindow(*this);
    resize(toPixelsX(5010), toPixelsY(1710));

    labels[0] = label("LabTit", {120, 120, 4860, 195});
    QFont bold = font();
    bold.setBold(true);
    labels[0]->setFont(bold);
    QPalette darkRed = labels[0]->palette();
    darkRed.setColor(QPalette::WindowText, toColor(128));
    labels[0]->setPalette(darkRed);
    labels[1] = label("LabMsg", {120, 600, 4860, 195});
    labels[0]->setWordWrap(true);
    labels[1]->setWordWrap(true);
    labels[2] = label("LabReg", {120, 1080, 45, 195});
    labels[3] = label("LabPor", {4875, 1080, 45, 195});
    labels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    porRight = toPixelsX(4875 + 45);

    bars[1] = bar("Pb2", {0, 1260, 4980, 135});
    bars[1]->hide();
    bars[0] = bar("Pb1", {0, 1395, 5010, 315});

    clip = new QLabel(this);
    clip->setObjectName(QStringLiteral("Ann1"));
    clip->setGeometry(toPixels({0, 1680, 4995, 735}));
    clip->setAlignment(Qt::AlignCenter);
    clip->hide();
  }

  void setText(Label which, const QString& text) {
    QLabel* l = labels[static_cast<size_t>(which)];
    l->setText(text);
    if (which == Label::Title || which == Label::Message) {
      // fixed width, grows downwards
      l->resize(l->width(), std::max(toPixelsY(195), l->heightForWidth(l->width())));
    } else {
      // sized to its text; the percentage keeps its right edge
      l->adjustSize();
      if (which == Label::Percent) l->move(porRight - l->width(), l->y());
    }
  }

  std::array<QLabel*, 4> labels{};
  std::array<QProgressBar*, 2> bars{};
  QLabel* clip = nullptr;
  QMovie* movie = nullptr;

 private:
  QLabel* label(const char* name, TwipsRect r) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(toPixels(r));
    return l;
  }
  QProgressBar* bar(const char* name, TwipsRect r) {
    auto* b = new QProgressBar(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(toPixels(r));
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
  }
  int porRight = 0;
};

class QtProgressWindow final : public QtWindow<ProgressWindow, BarWidget> {
 public:
  void setLeft(int32_t twips) override { widget().move(toPixelsX(twips), widget().y()); }
  void setTop(int32_t twips) override { widget().move(widget().x(), toPixelsY(twips)); }
  void setHeight(int32_t twips) override { widget().resize(widget().width(), toPixelsY(twips)); }
  void setLabel(Label label, StringView text) override { widget().setText(label, toQ(text)); }
  void repaint(Label label) override { widget().labels[static_cast<size_t>(label)]->repaint(); }
  int32_t barMinimum(Bar b) const override { return bar(b).minimum(); }
  int32_t barMaximum(Bar b) const override { return bar(b).maximum(); }
  void setBarMinimum(Bar b, int32_t value) override { bar(b).setMinimum(value); }
  void setBarMaximum(Bar b, int32_t value) override { bar(b).setMaximum(value); }
  void setBarValue(Bar b, int32_t value) override { bar(b).setValue(value); }
  int32_t barValue(Bar b) const override { return bar(b).value(); }
  bool barVisible(Bar b) const override { return !bar(b).isHidden(); }
  void setBarVisible(Bar b, bool visible) override { bar(b).setVisible(visible); }

  void openClip(StringView file) override {
    BarWidget& w = widget();
    closeClip();
    auto* movie = new QMovie(toQ(file), QByteArray(), &w);
    if (!movie->isValid() || !movie->jumpToFrame(0)) {
      delete movie;
      raiseUnplayableClip();
    }
    // Played in a loop, whatever the clip says.
    QObject::connect(movie, &QMovie::finished, movie, &QMovie::start);
    w.movie = movie;
    w.clip->setMovie(movie);
  }
  void playClip() override {
    if (QMovie* m = widget().movie) m->start();
  }
  void closeClip() override {
    BarWidget& w = widget();
    if (!w.movie) return;
    w.movie->stop();
    w.clip->setMovie(nullptr);
    w.clip->clear();
    delete w.movie;
    w.movie = nullptr;
  }
  bool clipVisible() const override { return !widget().clip->isHidden(); }
  void setClipVisible(bool visible) override { widget().clip->setVisible(visible); }

 protected:
  BarWidget* create() override { return new BarWidget(); }

 private:
  QProgressBar& bar(Bar b) const { return *widget().bars[b == Bar::Main ? 0 : 1]; }
};

}  // namespace

std::unique_ptr<ProgressWindow> newProgressWindow() { return std::make_unique<QtProgressWindow>(); }

}  // namespace brelmix::qt::detail
