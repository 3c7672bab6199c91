#pragma once
// The file helpers of clFunc: existence tests that tell the user, path parts, folder
// listings into host lists, the newest file, photo files, copies by the runtime and by
// the system copy service.
#include <cstdint>
#include <memory>

#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "files/file_parts.hpp"

namespace brelmix::files {

// Whether a directory search finds the name: an ordinary file, or with carpeta a folder
// too. A blank name finds nothing. With mostrar, a miss is told in a box (flags 16) that
// names the folder or file, after mensaje when it is not blank.
bool ExisteArchivo(StringView nombre, StringView mensaje, bool carpeta, bool mostrar);

// Splits a path at its last "\" into FileRuta (with the "\") and FileNombre, and returns
// the file name for parte "A" (trimmed), the folder otherwise. A blank path, or one
// without "\", leaves FileRuta "" and FileNombre the path.
String ParteDeRuta(detail::FileParts& partes, StringView ruta, StringView parte);

// Fills the list (Clear, then AddItem for each) with the ordinary files of carpeta
// matching patron (every file when patron is blank), in the order of the search.
void ListaDeArchivos(const std::shared_ptr<Object>& lista, StringView carpeta, StringView patron);

// The name of the newest ordinary file of carpeta matching patron: the first match unless
// a later one was changed after it (and after 1 January 1950). "" when nothing matches.
// resultado holds the result so far, for the caller's report when a step fails.
void ArchivoMasReciente(StringView carpeta, StringView patron, String& resultado);

// A photo file: a blank name is acceptable; otherwise it must be found in carpeta (or in
// alterna when not in carpeta and alterna is not blank) and end in .JPG, .BMP, .ICO or
// .GIF; each refusal is told in a warning box.
bool ArchivoFotoOk(StringView carpeta, StringView archivo, StringView alterna);

// The system copy service: copies a file over an existing one unless falloSiExiste;
// any failure is a false result, never a failure.
bool CopyWithSystem(StringView origen, StringView destino, bool falloSiExiste);
// The runtime's file copy: replaces an existing destination. 53 when the source is
// missing, 75 when the destination is a folder or read-only, 52 for wildcards.
void CopyWithRuntime(StringView origen, StringView destino);
// The runtime's deletion of the files a name matches (wildcards allowed): 53 when none,
// 75 for a read-only file.
void Kill(StringView nombre);
// The runtime's folder creation, one level: 75 when the folder or a file of that name
// exists, 76 when its parent does not.
void MkDir(StringView carpeta);

// Copies a database file, asking before replacing an existing one unless reemplazar.
bool CopiarDataBase(StringView origen, StringView destino, bool reemplazar, bool usarSistema);

}  // namespace brelmix::files
