// FrmFfo on Qt: a resizable window with a close box and a minimise button, the name above
// a photo and a signature, both stretched to their boxes.
#include <QCloseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include "qt_support.hpp"
#include "qt_window.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt::detail {

namespace {

using Control = PhotoWindow::Control;

// The viewer's own icon: a portrait on a card.
QIcon viewerIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(64, 64, 64), 1.5));
  p.setBrush(QColor(250, 250, 240));
  p.drawRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 160));
  p.drawEllipse(QRectF(10, 8, 9, 9));
  p.drawChord(QRectF(6, 17, 17, 16), 0, 180 * 16);
  return QIcon(pixmap);
}

class PhotoWidget final : public QWidget {
 public:
  PhotoWidget()
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("FrmFfo"));
    setWindowTitle(QStringLiteral("Visor de Fotos y Firmas"));
    setWindowIcon(viewerIcon());
    styleWindow(*this);
    resize(toPixelsX(6000), toPixelsY(2415));
    controls[0] = new QLabel(this);
    controls[0]->setObjectName(QStringLiteral("LabNom"));
    controls[0]->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    controls[0]->setFont(bold);
    controls[1] = picture("ImgFot");
    controls[2] = picture("ImgFir");
    controls[0]->setGeometry(toPixels({0, 0, 6000, 375}));
    controls[1]->setGeometry(toPixels({0, 360, 2000, 2055}));
    controls[2]->setGeometry(toPixels({2040, 360, 3960, 2055}));
  }

  std::array<QLabel*, 3> controls{};
  PhotoWindow::Events* events = nullptr;
  std::function<void()> closedByUser;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && events)
      events->escapePressed();
    else
      QWidget::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (events) events->resized();
  }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    // A copy: the call unloads the window, which clears the member.
    if (auto closing = closedByUser) closing();
  }

 private:
  QLabel* picture(const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setScaledContents(true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
  }
};

class QtPhotoWindow final : public QtWindow<PhotoWindow, PhotoWidget> {
 public:
  void setEvents(Events* events) override {
    events_ = events;
    if (PhotoWidget* w = widgetOrNull()) w->events = events;
  }
  void setName(StringView text) override { widget().controls[0]->setText(toQ(text)); }
  void setPicture(Control box, StringView file) override {
    QLabel* l = label(box);
    QImageReader reader(toQ(file));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) raiseInvalidPicture();
    l->setPixmap(QPixmap::fromImage(image));
  }
  void clearPicture(Control box) override { label(box)->clear(); }
  TwipsRect controlBounds(Control c) const override { return toTwips(label(c)->geometry()); }
  void setControlBounds(Control c, TwipsRect r) override { label(c)->setGeometry(toPixels(r)); }
  TwipsRect bounds() const override { return toTwips(widget().frameGeometry()); }
  void setBounds(TwipsRect r) override { setOuterBounds(widget(), r); }
  bool minimised() const override { return widget().isMinimized(); }
  TwipsSize clientSize() const override {
    const QSize s = widget().size();
    return {toTwipsX(s.width()), toTwipsY(s.height())};
  }
  TwipsSize screenSize() const override {
    QScreen* s = widget().screen() ? widget().screen() : QGuiApplication::primaryScreen();
    const QSize size = s ? s->geometry().size() : QSize(1024, 768);
    return {toTwipsX(size.width()), toTwipsY(size.height())};
  }

 protected:
  PhotoWidget* create() override {
    auto* w = new PhotoWidget();
    w->events = events_;
    // The close box unloads the window, as Escape does.
    w->closedByUser = [this] {
      unload();
      if (events_) events_->closed();
    };
    return w;
  }
  void detach(PhotoWidget& w) override {
    w.events = nullptr;
    w.closedByUser = nullptr;
  }

 private:
  QLabel* label(Control c) const { return widget().controls[static_cast<size_t>(c)]; }
  Events* events_ = nullptr;
};

}  // namespace

std::unique_ptr<PhotoWindow> newPhotoWindow() { return std::make_unique<QtPhotoWindow>(); }

}  // namespace brelmix::qt::detail
