#pragma once
// FrmFfo's own behaviour: Escape unloads it, and every change of size lays it out again
// (a minimum size, the name across the top, the photo on the left third and the signature
// on the rest, then the window centred on the screen). Touching a control loads the
// window again after it unloaded itself.
#include <memory>

#include "brelmix/Displays.hpp"

namespace brelmix::windows {

// The smallest outer size the viewer keeps.
inline constexpr int32_t kPhotoMinWidth = 4500;
inline constexpr int32_t kPhotoMinHeight = 2000;

// Lays the viewer out in its present size; failures are ignored.
void LayOutPhotoWindow(PhotoWindow& w);

class PhotoForm final : private PhotoWindow::Events {
 public:
  PhotoForm();
  ~PhotoForm() override;
  PhotoForm(const PhotoForm&) = delete;
  PhotoForm& operator=(const PhotoForm&) = delete;

  // The window, loaded first when it is not.
  PhotoWindow& window();
  // The window as it is (loaded or not).
  PhotoWindow& display() { return *window_; }

 private:
  void escapePressed() override;
  void resized() override;
  void closed() override {}

  std::unique_ptr<PhotoWindow> window_;
};

}  // namespace brelmix::windows
