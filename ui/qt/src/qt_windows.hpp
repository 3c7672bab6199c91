#pragma once
// The Qt windows, one maker each.
#include <memory>

#include "brelmix/Displays.hpp"
#include "brelmix/MessageBox.hpp"

namespace brelmix::qt::detail {

std::unique_ptr<ProgressWindow> newProgressWindow();
std::unique_ptr<MessageWindow> newMessageWindow();
std::unique_ptr<PaletteWindow> newPaletteWindow();
std::unique_ptr<PhotoWindow> newPhotoWindow();
std::unique_ptr<ChartWindow> newChartWindow();
std::shared_ptr<MessageBox> newMessageBox();

}  // namespace brelmix::qt::detail
