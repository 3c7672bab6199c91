// The registration list: every class of the library that hosts reach by name, with the
// members each subsystem offers, entered once and in this order.
#include "automation/automation_members.hpp"
#include "automation/registry.hpp"
#include "dates/dates_members.hpp"
#include "files/files_members.hpp"
#include "frame/frame_members.hpp"
#include "numbers/numbers_members.hpp"
#include "sql/sql_members.hpp"

namespace brelmix::automation {

void registerLibraryClasses(ClassTable& table) {
  table.add<clToolIni>(u"Brelmix.clToolIni", registerToolIniMembers);
  table.add<clFunc>(u"Brelmix.clFunc", [](Members<clFunc>& m) {
    registerFrameMembers(m);
    registerNumberFormatMembers(m);
    registerRoundingMembers(m);
    registerTextHelperMembers(m);
    registerDateMembers(m);
    registerQueryMembers(m);
    registerFileMembers(m);
  });
  table.add<clNumLet>(u"Brelmix.clNumLet", registerNumLetMembers);
  table.add<clFSobj>(u"Brelmix.clFSobj", registerClFSobjMembers);
  table.add<clFile>(u"Brelmix.clFile", registerClFileMembers);
  table.add<Dictionary>(u"Scripting.Dictionary", registerDictionaryMembers);
}

}  // namespace brelmix::automation
