// The file members of clFunc, reached by name.
#include "files/files_members.hpp"

namespace brelmix {

void registerFileMembers(automation::Members<clFunc>& m) {
  m.property(u"FileRuta", &clFunc::FileRuta, &clFunc::FileRuta);
  m.property(u"FileNombre", &clFunc::FileNombre, &clFunc::FileNombre);
}

}  // namespace brelmix
