// Message boxes on Qt: the classic flags give the buttons (with their Spanish captions),
// the icon and the default button; the button pressed is the classic result.
#include <QMessageBox>
#include <QPushButton>

#include "brelmix/MessageBox.hpp"
#include "qt_support.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt::detail {

namespace {

QMessageBox::Icon iconOf(int32_t flags) {
  switch (flags & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::ButtonRole roleOf(int32_t button) {
  switch (button) {
    case vbOK:
    case vbYes:
    case vbRetry: return QMessageBox::AcceptRole;
    case vbCancel:
    case vbAbort: return QMessageBox::RejectRole;
    case vbNo: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
  }
}

class QtMessageBox final : public MessageBox {
 public:
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    const MsgBoxButtons offered = MsgBoxButtons::of(flags);
    QString text = toQ(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(flags), toQ(title), text);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.setFont(windowFont());
    std::array<QPushButton*, 3> buttons{};
    QPushButton* escape = nullptr;
    int32_t escapeResult = 0;
    for (int i = 0; i < offered.count; ++i) {
      const int32_t b = offered.buttons[i];
      buttons[static_cast<size_t>(i)] = box.addButton(toQ(buttonCaption(b)), roleOf(b));
      // Escape answers Cancel, or OK when OK is the only button.
      if (b == vbCancel || (offered.count == 1 && b == vbOK)) {
        escape = buttons[static_cast<size_t>(i)];
        escapeResult = b;
      }
    }
    box.setDefaultButton(buttons[static_cast<size_t>(offered.defaultIndex)]);
    box.setEscapeButton(escape);
    modalShown(box);
    box.exec();
    for (int i = 0; i < offered.count; ++i)
      if (box.clickedButton() == buttons[static_cast<size_t>(i)]) return offered.buttons[i];
    return escape ? escapeResult : offered.defaultButton();
  }
};

}  // namespace

std::shared_ptr<MessageBox> newMessageBox() { return std::make_shared<QtMessageBox>(); }

}  // namespace brelmix::qt::detail
