#include "platform/recordset_errors.hpp"

#include "brelmix/Error.hpp"

namespace brelmix::platform {

namespace {

const char16_t* descriptionOf(RecordsetFailure failure) {
  switch (failure) {
    case kNoCurrentRecord:
      return u"BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro "
             u"actual.";
    case kItemNotFound:
      return u"No se encontró el elemento en la colección que corresponde con el nombre o el ordinal solicitado.";
    case kObjectClosed: return u"No se permite realizar esta operación si el objeto está cerrado.";
    case kObjectOpen: return u"No se permite realizar esta operación si el objeto está abierto.";
    case kProviderNotFound: return u"No se encuentra el proveedor. Es posible que no esté instalado correctamente.";
  }
  return u"";
}

}  // namespace

void raiseRecordsetFailure(RecordsetFailure failure) {
  throw Error(failure, descriptionOf(failure), u"ADODB.Recordset");
}

}  // namespace brelmix::platform
