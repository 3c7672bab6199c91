// clFile as hosts reach it by name ("Brelmix.clFile").
#include "binding/members.hpp"
#include "brelmix/clFile.hpp"
#include "files/files_registration.hpp"

namespace brelmix {

using automation::opt;

// Properties pair the getter and setter overloads; readOnly entries expose getters only.
// AbrirArchivo's defaults, "" and 0, are the values it treats as keeping FilNombre and FilModo.
void registerClFileMembers(automation::Members<clFile>& m) {
  m.property(u"FilNombre", &clFile::FilNombre, &clFile::FilNombre);
  m.property(u"FilModo", &clFile::FilModo, &clFile::FilModo);
  m.property(u"FilNumero", &clFile::FilNumero, &clFile::FilNumero);
  m.property(u"FilDato", &clFile::FilDato, &clFile::FilDato);
  m.property(u"FilTamano", &clFile::FilTamano, &clFile::FilTamano);
  m.property(u"FilPosicion", &clFile::FilPosicion, &clFile::FilPosicion);
  m.readOnly(u"FilAbierto", &clFile::FilAbierto);
  m.readOnly(u"FilEof", &clFile::FilEof);
  m.readOnly(u"FilPorcent", &clFile::FilPorcent);
  // FilArrCampos is a read-only property that takes an index, used as FilArrCampos(i).
  m.readOnly(u"FilArrCampos", &clFile::FilArrCampos, u"indice");
  m.method(u"AbrirArchivo", &clFile::AbrirArchivo, opt(u"nombre", u""), opt(u"modo", int32_t{0}),
           opt(u"confirmar", false));
  m.method(u"LeerLinea", &clFile::LeerLinea);
  // texto is named without a default; cerrar defaults to false, so the file stays open.
  m.method(u"EscribirLinea", &clFile::EscribirLinea, u"texto", opt(u"cerrar", false));
  m.method(u"CierraArchivo", &clFile::CierraArchivo);
  m.method(u"PosActual", &clFile::PosActual);
  m.method(u"SeparaCampos", &clFile::SeparaCampos, u"separador");
  m.method(u"SeparaEspacios", &clFile::SeparaEspacios, u"ancho");
  m.document(clFileDocs());
}

}  // namespace brelmix
