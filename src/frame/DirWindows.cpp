#include "frame/DirWindows.hpp"

#include "brelmix/SystemFolder.hpp"

namespace brelmix::detail {

String DirWindows(bool conTemp) {
  String dir;
  try {
    dir = platform::windowsDirectory();
  } catch (...) {
    return u"";
  }
  // The platform call allows 259 characters; a longer folder cannot be obtained.
  if (dir.empty() || dir.size() > 259) return u"";
  if (dir.back() != u'\\') dir += u'\\';
  if (conTemp) dir += u"Temp\\";
  return dir;
}

}  // namespace brelmix::detail
