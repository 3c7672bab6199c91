// clFSobj as hosts reach it by name ("Brelmix.clFSobj").
#include "binding/members.hpp"
#include "brelmix/clFSobj.hpp"
#include "files/files_registration.hpp"

namespace brelmix {

using automation::opt;

// Binds each host-visible name to a clFSobj member, with its parameter names and the default a
// host gets for an omitted argument. Hosts call these registered names, not the C++ names, so
// changing a string here changes the interface even when the member keeps its name.
void registerClFSobjMembers(automation::Members<clFSobj>& m) {
  // Text stream.
  m.method(u"AbrirArchivoTexto", &clFSobj::AbrirArchivoTexto, opt(u"nombre", u""), opt(u"modo", int32_t{1}),
           opt(u"crear", false), opt(u"formato", int32_t{0}));
  // The three flags default to false when the host omits them, and the name defaults to "".
  m.method(u"CrearArchivoTexto", &clFSobj::CrearArchivoTexto, opt(u"nombre", u""), opt(u"sobreEscribir", false),
           opt(u"unicode", false), opt(u"confirmar", false));
  // cantidad defaults to 0 here.
  m.method(u"LeerArchivo", &clFSobj::LeerArchivo, opt(u"cantidad", int32_t{0}));
  m.method(u"EscribirArchivo", &clFSobj::EscribirArchivo, u"texto", opt(u"modo", int32_t{0}));
  m.method(u"FWriteLn", &clFSobj::FWriteLn, u"texto");
  // cantidad defaults to -1 rather than 0; the member's own code decides what -1 selects.
  m.method(u"SaltarLineas", &clFSobj::SaltarLineas, opt(u"cantidad", int32_t{-1}));
  m.method(u"CerrarArchivo", &clFSobj::CerrarArchivo);
  m.method(u"FinDeArchivo", &clFSobj::FinDeArchivo);
  m.method(u"FinDeLinea", &clFSobj::FinDeLinea);
  m.method(u"LineaActual", &clFSobj::LineaActual);
  m.method(u"ColumnaActual", &clFSobj::ColumnaActual);

  // Files and folders.
  m.method(u"ExisteArchivo", &clFSobj::ExisteArchivo, opt(u"nombre", u""), opt(u"mostrarMensaje", false));
  m.method(u"ExisteCarpeta", &clFSobj::ExisteCarpeta, opt(u"nombre", u""));
  m.method(u"CopiarArchivo", &clFSobj::CopiarArchivo, opt(u"origen", u""), opt(u"destino", u""),
           opt(u"sobreEscribir", false), opt(u"confirmar", false));
  m.method(u"MoverArchivo", &clFSobj::MoverArchivo, opt(u"origen", u""), opt(u"destino", u""));
  m.method(u"EliminaArchivo", &clFSobj::EliminaArchivo, opt(u"nombre", u""), opt(u"forzar", false),
           opt(u"confirmar", false));
  // carpeta is named without a default, unlike the "" defaults of the file calls above.
  m.method(u"CrearCarpera", &clFSobj::CrearCarpera, u"carpeta");
  // origen and destino have no defaults here, while MoverCarpeta and the file calls default theirs
  // to "".
  m.method(u"CopiarCarpeta", &clFSobj::CopiarCarpeta, u"origen", u"destino", opt(u"sobreEscribir", false),
           opt(u"confirmar", false));
  m.method(u"MoverCarpeta", &clFSobj::MoverCarpeta, opt(u"origen", u""), opt(u"destino", u""));
  m.method(u"EliminaCarpeta", &clFSobj::EliminaCarpeta, opt(u"nombre", u""), opt(u"forzar", false),
           opt(u"confirmar", false));

  // Drive.
  m.method(u"EstablecerDrive", &clFSobj::EstablecerDrive, opt(u"nombre", u""));
  m.method(u"DrvPath", &clFSobj::DrvPath);
  m.method(u"DrvLetraUnidad", &clFSobj::DrvLetraUnidad);
  m.method(u"DrvTipo", &clFSobj::DrvTipo);
  m.method(u"DrvEspacio", &clFSobj::DrvEspacio);
  m.method(u"DrvEspacioLibre", &clFSobj::DrvEspacioLibre);
  m.method(u"DrvEspacioTotal", &clFSobj::DrvEspacioTotal);
  m.method(u"DrvVolumen", &clFSobj::DrvVolumen);
  m.method(u"DrvSistemadeArchivos", &clFSobj::DrvSistemadeArchivos);
  m.method(u"DrvNumeroSerial", &clFSobj::DrvNumeroSerial);
  m.method(u"DrvListo", &clFSobj::DrvListo);

  // Dictionary.
  m.method(u"DicIniciar", &clFSobj::DicIniciar);
  // Both clave and elemento are named without defaults.
  m.method(u"DicAgregar", &clFSobj::DicAgregar, u"clave", u"elemento");
  m.method(u"DicQuitar", &clFSobj::DicQuitar, u"clave");
  m.method(u"DicExisteItem", &clFSobj::DicExisteItem, u"clave");
  m.method(u"DicCantidad", &clFSobj::DicCantidad);
  m.method(u"DicElemento", &clFSobj::DicElemento, u"clave");
  // DicObjeto is registered with a getter only, so hosts can read it but not assign it.
  m.readOnly(u"DicObjeto", &clFSobj::DicObjeto);

  // Names and flags.
  m.property(u"NombreArchivo", &clFSobj::NombreArchivo, &clFSobj::NombreArchivo);
  // property takes the getter and then the setter; both are overloads of one member name, and each
  // is picked by the signature the parameter position expects.
  m.property(u"NombreCarpeta", &clFSobj::NombreCarpeta, &clFSobj::NombreCarpeta);
  m.property(u"NombreDriver", &clFSobj::NombreDriver, &clFSobj::NombreDriver);
  // ArchivoAbierto and OsfProcessOk get getters only.
  m.readOnly(u"ArchivoAbierto", &clFSobj::ArchivoAbierto);
  m.readOnly(u"OsfProcessOk", &clFSobj::OsfProcessOk);
  m.property(u"ErrNomFuncion", &clFSobj::ErrNomFuncion, &clFSobj::ErrNomFuncion);
  // Attaches the text returned by clFSobjDocs as the documentation of the members registered
  // above.
  m.document(clFSobjDocs());
}

}  // namespace brelmix
