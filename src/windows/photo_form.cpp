#include "windows/photo_form.hpp"

#include <algorithm>

#include "frame/handlers.hpp"
#include "platform/window_size.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::windows {

namespace {

using Control = PhotoWindow::Control;

// The pictures start below the name.
constexpr int32_t kPicturesBelowName = 380;
// The photo's share of the width.
constexpr double kPhotoShare = 0.333333;

}  // namespace

void LayOutPhotoWindow(PhotoWindow& w) {
  detail::silent(0, [&] {
    if (w.minimised()) return 0;
    TwipsRect outer = w.bounds();
    if (platform::GrowToAtLeast(outer, kPhotoMinWidth, kPhotoMinHeight)) w.setBounds(outer);
    const TwipsSize client = w.clientSize();
    const int32_t picturesHeight = std::max(0, client.height - kPicturesBelowName);

    TwipsRect name = w.controlBounds(Control::Name);
    name.width = client.width;
    w.setControlBounds(Control::Name, name);

    TwipsRect photo = w.controlBounds(Control::Photo);
    photo.width = rt::ToLong(client.width * kPhotoShare);
    photo.height = picturesHeight;
    w.setControlBounds(Control::Photo, photo);

    TwipsRect signature = w.controlBounds(Control::Signature);
    signature.left = photo.left + photo.width;
    signature.width = client.width - photo.width;
    signature.height = picturesHeight;
    w.setControlBounds(Control::Signature, signature);

    const TwipsSize screen = w.screenSize();
    outer = w.bounds();
    outer.left = rt::ToLong((screen.width - outer.width) / 2.0);
    outer.top = rt::ToLong((screen.height - outer.height) / 2.0);
    w.setBounds(outer);
    return 0;
  });
}

PhotoForm::PhotoForm() : window_(platform::displays().newPhotoWindow()) { window_->setEvents(this); }

PhotoForm::~PhotoForm() { window_->setEvents(nullptr); }

PhotoWindow& PhotoForm::window() {
  if (!window_->loaded()) window_->load();
  return *window_;
}

void PhotoForm::escapePressed() { window_->unload(); }

void PhotoForm::resized() { LayOutPhotoWindow(*window_); }

}  // namespace brelmix::windows
