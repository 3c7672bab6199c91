// The documentation of the members registered in clVisFot_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

std::string_view visFotDocs() {
  // Worked through ShowVisor's example: ruta 'C:\Fotos' is stored as 'C:\Fotos\', so the photo is
  // read from 'C:\Fotos\ana.jpg' and the signature from 'C:\Fotos\ana_firma.bmp'. A blank ruta, or
  // two blank file names, ends the call before any window is created.
  return R"doc(
fails*: None.
## ShowVisor
Shows a person's photo and signature side by side in the viewer "Visor de Fotos y Firmas", with the name above them.
Nothing happens without a folder or without both files; a missing folder is told ("El directorio de archivos de imágenes '...' No existe !"). A file that is not there leaves its picture empty.
- ruta: The folder of the pictures ("\" is added); "??" (or omitted) keeps `VisRuta`.
- nombre: The name shown; "??" keeps `VisNombre`.
- archivoFoto: The photo file, in the folder; "??" keeps `VisArchivoFoto`.
- archivoFirma: The signature file; "??" keeps `VisArchivoFirma`.
writes: The four properties; `VisEsLoad`.
fails: Reports with `MsgErrorModulo` (label "Visor de fotos y firmas", flags 21: Retry/Cancel); a picture file that cannot be read is such a failure.
example: clVisFot.ShowVisor "C:\Fotos", "ANA PÉREZ", "ana.jpg", "ana_firma.bmp"
## CargaVisor
Creates the viewer window (not shown yet) when there is none.
writes: `VisEsLoad`.
fails: Reports with `MsgErrorModulo` (label " Carga Visor", flags 21).
example: clVisFot.CargaVisor
## UnloadVisor
Closes and releases the viewer window.
writes: `VisEsLoad` (False).
fails: Reports with `MsgErrorModulo` (label "Descarga Visor", flags 21).
example: clVisFot.UnloadVisor
## VisRuta
The folder of the picture files.
example: clVisFot.VisRuta = "C:\Fotos\"
## VisNombre
The text shown above the pictures.
example: clVisFot.VisNombre = "ANA PÉREZ"
## VisArchivoFoto
The photo's file name, relative to `VisRuta`.
example: clVisFot.VisArchivoFoto = "ana.jpg"
## VisArchivoFirma
The signature's file name, relative to `VisRuta`.
example: clVisFot.VisArchivoFirma = "ana_firma.bmp"
## VisEsLoad
Whether the viewer holds a window.
example: If clVisFot.VisEsLoad Then clVisFot.UnloadVisor
)doc";
}

}  // namespace brelmix
