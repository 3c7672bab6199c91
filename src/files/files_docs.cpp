// The documentation of the members registered in files_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "files/files_registration.hpp"

namespace brelmix {

// Returns a view of one raw string literal, so the text lives for the whole program. Each entry
// starts with a "## Name" heading, then a description, "- param:" lines with indented "= value:"
// choices, and returns, writes, fails and example lines where they apply. The failure values
// listed under fails match the fallbacks passed to detail::reported in the members, such as ruta
// for ParteDeRuta and the partial result for ArchivoMasReciente.
std::string_view fileDocs() {
  return R"doc(
## FileRuta
The folder part (with its final "\") of the last `ParteDeRuta`; also set by `CnnxString` for Jet ("" at start).
fails: None.
example: clFunc.ParteDeRuta "C:\Datos\Base.mdb", "A": f = clFunc.FileRuta
## FileNombre
The file part of the last `ParteDeRuta`; also set by `CnnxString`, and by the archive backups (the archiver's name "Arj32", "Arj" or "").
fails: None.
example: n = clFunc.FileNombre
## ExisteArchivo
Whether a file (or a folder) exists, telling the user when it does not. Wildcards in the name match any file.
The box (flags 16) is "Archivo Desconocido": "El archivo: name no está en el directorio ó no existe!", or "Directorio Desconocido" for folders; a message given goes first, on its own line.
- nombre: The file or folder path.
- mensaje: A first line for the box; blank means none.
- carpeta: Whether a folder counts too.
  = True: a folder or an ordinary file
  = False: ordinary files only (not hidden or system)
- mostrar: Whether to tell the user when it is missing.
returns: True when it exists.
fails: Reports with `MsgErrorModulo` (label "VERIFICANDO RUTA ARCHIVO..." and the name, flags 17) and returns False.
example: If clFunc.ExisteArchivo("C:\Datos\Base.mdb", "", False, True) Then Set rs = CreateObject("ADODB.Recordset")
## ParteDeRuta
Splits a Windows path at its last "\" into folder and file name.
- ruta: The path.
- parte: Which part to return.
  = A: the file name
  = other: the folder, with its final "\"
returns: The part asked for; a path without "\" is all file name (folder "").
writes: `FileRuta` and `FileNombre`.
fails: Reports with `MsgErrorModulo` (label "Parte de Ruta", flags 17) and returns ruta.
example: clFunc.ParteDeRuta("C:\Datos\Base.mdb", "A")   ' Base.mdb
## DirSO
The Windows folder with its final "\" (a configured folder on other systems).
returns: The folder, or "" when it cannot be obtained.
fails: Cannot fail.
example: w = clFunc.DirSO()
## ListaDeArchivos
Fills a host list with the names of a folder's ordinary files that match a pattern.
- lista: The host's list: any object that answers `Clear` and `AddItem` by name.
- carpeta: The folder ("\" is added when missing).
- patron: The pattern ("*.txt"); blank or omitted means every file.
returns: True when the list was filled.
fails: Reports with `MsgErrorModulo` (label "Lista de archivos", flags 17) and returns False; names added remain.
example: clFunc.ListaDeArchivos lstArchivos, "C:\Datos", "*.mdb"
## ArchivoMasReciente
The name of the most recently changed ordinary file of a folder that matches a pattern.
- carpeta: The folder ("\" is added when missing).
- patron: The pattern; blank or omitted means every file.
returns: The file name (without folder); "" when nothing matches. Files dated before 1950 give the first match.
fails: Reports with `MsgErrorModulo` (label "Archivo mas reciente", flags 17) and returns the result so far.
example: f = clFunc.ArchivoMasReciente("C:\Respaldos", "*.arj")
## ArchivoFotoOk
Whether a photo file may be used: none at all, or a .JPG, .BMP, .ICO or .GIF found in its folder (or the alternative one).
Refusals are told: "Solamente, se permiten archivos de imagen de tipo o extensión: .JPG,.BMP,.ICO ó .GIF" or "El archivo de imagen o foto '...' no está en la ubicación predeterminada !".
- carpeta: The folder, ending in "\" (joined directly to the name).
- archivo: The file name; blank means no photo (accepted).
- carpetaAlterna: A folder tried when the file is not in carpeta; blank means none.
returns: True when the photo may be used.
fails: Reports with `MsgErrorModulo` (label "archivo foto " and the name, flags 17) and returns False.
example: ok = clFunc.ArchivoFotoOk("C:\Fotos\", "ana.jpg", "")
## APIcopiar
Copies a file with the system copy service.
- origen: The source file.
- destino: The destination file.
- fallaSiExiste: Whether an existing destination is kept.
  = 0: replace an existing destination
  = other: keep it (the copy fails)
returns: True when the copy was made; a copy that does not happen is False without a report.
fails: Reports an unexpected failure with `MsgErrorModulo` (label "Copiando:" source " en " destination, flags 17) and returns False.
example: ok = clFunc.APIcopiar("C:\a.txt", "C:\b.txt", 0)
## CopiarFichero
Copies a file, by the system copy service or by the runtime's copy (which always replaces).
- origen: The source file.
- destino: The destination file.
- usarSistema: Whether to use the system copy service (as `APIcopiar`).
- fallaSiExiste: With the system copy, nonzero keeps an existing destination.
returns: True when copied.
fails: Reports with `MsgErrorModulo` (label " Copiando: " source "  en " destination, flags 17) and returns False.
example: ok = clFunc.CopiarFichero("C:\a.txt", "C:\b.txt", False, 0)
## CopiarDataBase
Copies a database file, asking before replacing an existing destination.
A missing source is told ("El archivo:... No existe!"); the question is "La base de datos: ... existe! ¿Desea Reemplazarla ? " (flags 307), and anything but Yes leaves everything as it was.
- origen: The source database file.
- destino: The destination file.
- reemplazarSinPreguntar: Whether to replace an existing destination without asking.
- usarSistema: Whether to use the system copy service.
returns: True when copied.
fails: Reports with `MsgErrorModulo` (label "Copiando:" source " en " destination, flags 17) and returns False; a destination already deleted stays deleted.
example: ok = clFunc.CopiarDataBase("C:\Datos\Base.mdb", "D:\Base.mdb", False, True)
## EjecutarShell
Starts a file as a program (a batch file through the batch interpreter) without waiting, after checking that it exists (a miss is told by `ExisteArchivo`).
- archivo: The program or batch file.
returns: True when it was started.
fails: Reports with `MsgErrorModulo` (label "Exec Shell", flags 21: Retry/Cancel); Retry tries again.
example: clFunc.EjecutarShell "C:\Arj\BkArj.Bat"
## BakUpArj
Backs files up with the ARJ archiver: writes the batch file carpetaArj + "BkArj.Bat" with the command and starts it without waiting.
A missing archiver (arj32.exe or arj.exe) is told in the box "Tarvik Backup". Names that would add commands to the batch file (holding & | < > ^ % or a line break), names the archiver would read as its switches (beginning with "-") and quotes left open are refused with a report and nothing is written. The archive's name is written in double quotes when it holds blanks.
- carpetaArj: The archiver's folder.
- archivos: The files to archive (wildcards allowed), separated by blanks; a name holding blanks goes in double quotes ("""C:\Mis datos\*.mdb""").
- carpetaDestino: The folder of the archive; blank means carpetaArj (made when missing).
- nombreArchivo: The archive's name; blank means "Bk" + ddmmyy + ".arj".
- unVolumen: Whether to make one volume.
  = True: one volume
  = False: volumes of 1440 KB (floppy disks)
returns: True when the batch was written and started (not whether the archiver succeeded).
writes: The batch file; `FileNombre` (the archiver's name).
fails: Reports with `MsgErrorModulo` (label "Bakup:" and the files, flags 17) and returns False.
example: ok = clFunc.BakUpArj("C:\Arj\", "C:\Datos\*.mdb", "D:\Respaldos", "", True)
## BakUpArjLista
Backs up the selected items of a host list with the ARJ archiver, one command per item, as `BakUpArj`.
Each item (with the prefix) is one name, written in double quotes when it holds blanks; one beginning with "-" is refused.
- lista: The host's list: any object with `ListCount`, `Selected(i)` and `List(i)` by name.
- carpetaArj: The archiver's folder.
- carpetaDestino: The folder of the archive; blank means carpetaArj.
- nombreArchivo: The archive's name; blank means "Bk" + ddmmyy + ".arj".
- prefijo: Put before each item's text (a folder, ending in "\").
- unVolumen: Whether to make one volume rather than 1440 KB volumes.
returns: True when the batch was written and started.
writes: The batch file; `FileNombre`.
fails: Reports with `MsgErrorModulo` (label "Bakup:" and the prefix, flags 17) and returns False.
example: ok = clFunc.BakUpArjLista(lstArchivos, "C:\Arj\", "", "", "C:\Datos\", True)
## RestoreBakupArj
Restores an ARJ archive into a folder: writes and starts the batch file with the extract command.
A missing archiver is told in the box "Restuarar". The archive and the folder are each one name, written in double quotes when they hold blanks; one beginning with "-" is refused with a report.
- carpetaArj: The archiver's folder.
- archivo: The archive.
- destino: The folder to extract into.
returns: True when the batch was written and started.
writes: The batch file; `FileNombre`.
fails: Reports with `MsgErrorModulo` (label "Restaura:" and the archive, flags 17) and returns False.
example: ok = clFunc.RestoreBakupArj("C:\Arj\", "D:\Bk090326.arj", "C:\Datos\")
## BakUpMdb
Copies every database file (*.mdb, except the engine's DBTMP*/DBTML* files) of a folder to a backup folder as name + ".Bak".
- carpetaOrigen: The source folder, ending in "\".
- carpetaDestino: The backup folder (made when missing); blank means the Windows folder's "Tarvik\".
returns: True when the folder was processed; False, silently, when the source folder is not there.
writes: The .Bak copies; `FileNombre` (the running file name, "" at the end).
fails: Reports with `MsgErrorModulo` (label "Bakup:" and the folder, flags 17) and returns False; copies made stay.
example: ok = clFunc.BakUpMdb("C:\Datos\", "D:\Respaldos")
)doc";
}

}  // namespace brelmix
