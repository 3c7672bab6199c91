// The registration list: every class of the library that hosts reach by name, with the
// members each subsystem offers, entered once and in this order.
#include "automation/automation_registration.hpp"
#include "automation/registry.hpp"
#include "calc/calc_registration.hpp"
#include "charts/charts_registration.hpp"
#include "clfunc/parts.hpp"
#include "dates/dates_registration.hpp"
#include "documents/documents_registration.hpp"
#include "files/files_registration.hpp"
#include "frame/frame_registration.hpp"
#include "numbers/numbers_registration.hpp"
#include "scramble/scramble_registration.hpp"
#include "sql/sql_registration.hpp"
#include "validation/validation_registration.hpp"
#include "windows/windows_registration.hpp"

namespace brelmix::automation {

// Each add pairs a type with the identifier hosts name it by and the function that fills its
// member table. The whole list runs for every table passed in, including the fresh one
// typeLibraryIdl builds for the IDL.
void registerLibraryClasses(ClassTable& table) {
  table.add<clToolIni>(u"Brelmix.clToolIni", registerToolIniMembers);
  // clFunc has a single member table filled by several subsystems' registration functions. They
  // are called in the order listed, each adding its members to the same m.
  table.add<clFunc>(u"Brelmix.clFunc", [](Members<clFunc>& m) {
    clfunc::enterParts(m);
    registerCoercionMembers(m);
    registerNumberFormatMembers(m);
    registerRoundingMembers(m);
    registerTextHelperMembers(m);
    registerValidationMembers(m);
    registerTaxIdMembers(m);
    registerDateMembers(m);
    registerSqlMembers(m);
    registerFileMembers(m);
    registerCalculationsMembers(m);
    registerCipherMembers(m);
    registerClipboardGridsMembers(m);
  });
  table.add<clNumLet>(u"Brelmix.clNumLet", registerNumLetMembers);
  table.add<clArry>(u"Brelmix.clArry", registerArryMembers);
  table.add<clEncry>(u"Brelmix.clEncry", registerEncryMembers);
  table.add<clBarPgs>(u"Brelmix.clBarPgs", registerBarPgsMembers);
  table.add<clMssge>(u"Brelmix.clMssge", registerMssgeMembers);
  table.add<clPaleta>(u"Brelmix.clPaleta", registerPaletaMembers);
  table.add<clVisFot>(u"Brelmix.clVisFot", registerVisFotMembers);
  table.add<clFSobj>(u"Brelmix.clFSobj", registerClFSobjMembers);
  table.add<clFile>(u"Brelmix.clFile", registerClFileMembers);
  table.add<clGraph>(u"Brelmix.clGraph", registerGraphMembers);
  table.add<clDocumento>(u"Brelmix.clDocumento", registerDocumentoMembers);
  // These three classes carry identifiers outside the library's own prefix, so they answer to the
  // names hosts already use for a dictionary, a recordset and its fields.
  table.add<Dictionary>(u"Scripting.Dictionary", registerDictionaryMembers);
  table.add<SnapshotRecordset>(u"ADODB.Recordset", registerRecordsetMembers);
  table.add<RecordsetField>(u"ADODB.Field", registerFieldMembers);
}

}  // namespace brelmix::automation
