// The documentation of the members registered in clFSobj_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "files/files_registration.hpp"

namespace brelmix {

// The documentation is returned as one raw string. It opens with a fails* line describing the
// no-label report that members such as FinDeLinea and DrvPath use, then gives one "## Name"
// section per member, with "- param:", "returns:", "writes:", "fails:" and "example:" lines and
// indented "= value:" lines listing a parameter's or a result's values. The labels quoted under
// "fails:", such as "Leer Archivo" or "Cln Actual", are the ones the members pass to their
// handlers, so a change to a member's label, fallback or confirmation text has to be mirrored
// here.
std::string_view clFSobjDocs() {
  return R"doc(
fails*: Reports with `MsgErrorModulo` (no label, flags 17) and returns False, 0 or "".
## AbrirArchivoTexto
Opens a text stream on a file (a stream already open is closed first).
- nombre: The file; blank or omitted uses `NombreArchivo` (a name given is stored there first).
- modo: How to open it.
  = 1: read
  = 2: write, replacing the content
  = 8: append
- crear: Whether a missing file is made.
- formato: The text format.
  = 0: ANSI (Windows-1252)
  = -1: UTF-16
  = -2: the system default
writes: `NombreArchivo`, `ArchivoAbierto`.
fails: Reports with `MsgErrorModulo` (label "Abrir Text File: " and the name, flags 17); `ArchivoAbierto` stays False.
example: clFSobj.AbrirArchivoTexto "C:\Datos\log.txt", 8, True
## CrearArchivoTexto
Creates a text file and opens a stream to write it, optionally asking before replacing one.
The question is "El archivo: ... ya existe!" / " ¿ SobreEscribir ? " (flags 291, title "Creando Archivo"); only Yes goes on.
- nombre: The file; blank or omitted uses `NombreArchivo`.
- sobreEscribir: Whether an existing file may be replaced (otherwise creating it fails).
- unicode: Whether to write UTF-16 rather than ANSI.
- confirmar: Whether to ask before replacing an existing file; the answer only decides whether to go on, sobreEscribir applies as given.
writes: `NombreArchivo`, `ArchivoAbierto`.
fails: Reports with `MsgErrorModulo` (label "Creando Archivo: " and the name, flags 17).
example: clFSobj.CrearArchivoTexto "C:\Datos\salida.txt", True
## LeerArchivo
Reads from the open stream: the rest, a line, or some characters.
- cantidad: How much to read.
  = -1: the rest of the stream
  = 0: the next line, without its terminator
  = other: that many characters
returns: The text read; "" with no stream open.
fails: Reports with `MsgErrorModulo` (label "Leer Archivo", flags 17) and returns "".
example: linea = clFSobj.LeerArchivo(0)
## EscribirArchivo
Writes to the open stream: text, a line, or blank lines (nothing with no stream open).
- texto: The text.
- modo: How to write.
  = -1: the text without a line end
  = 0: the text and a line end
  = other: that many blank lines (the text is ignored)
fails: Reports with `MsgErrorModulo` (label "Escribir en Archivo", flags 274): Retry writes again, Ignore goes on, Abort gives up.
example: clFSobj.EscribirArchivo "Total: 1500", 0
## FWriteLn
Writes a text and a line end to the open stream.
- texto: The text.
fails: Reports with `MsgErrorModulo` (label "Write Ln", flags 274) under the retry/skip protocol.
example: clFSobj.FWriteLn "Fin"
## SaltarLineas
Skips forward in the open stream: to the next line, or a number of characters.
- cantidad: What to skip.
  = -1: to the start of the next line
  = other: that many characters (0 skips nothing)
fails: Reports with `MsgErrorModulo` (label "Salta Linea: " and the count, flags 17).
example: clFSobj.SaltarLineas -1
## CerrarArchivo
Closes the open stream.
writes: `ArchivoAbierto` (False).
fails: Reports with `MsgErrorModulo` (label "Cerrar Archivo", flags 17).
example: clFSobj.CerrarArchivo
## FinDeArchivo
Whether the open stream is at its end.
returns: True at the end.
fails: With no stream open: reports (no label, flags 17) and returns False.
example: Do While Not clFSobj.FinDeArchivo(): l = clFSobj.LeerArchivo(0): Loop
## FinDeLinea
Whether the open stream is at the end of a line.
returns: True at a line end.
example: f = clFSobj.FinDeLinea()
## LineaActual
The current line number of the open stream (from 1).
returns: The line number.
example: n = clFSobj.LineaActual()
## ColumnaActual
The current column of the open stream (from 1).
returns: The column.
fails: Reports with `MsgErrorModulo` (label "Cln Actual", flags 17) and returns 0.
example: c = clFSobj.ColumnaActual()
## ExisteArchivo
Whether a file exists, optionally telling the user ("El archivo: ... Ya existe!" or "... No existe!", flags 48, title "Buscando Archivos").
- nombre: The file; blank or omitted uses `NombreArchivo`.
- mostrarMensaje: Whether to show the box either way.
returns: True when the file exists.
writes: `NombreArchivo` (a name given).
fails: No handler: a failure of the file system reaches the caller.
example: If clFSobj.ExisteArchivo("C:\Datos\a.txt") Then MsgBox "El archivo existe"
## ExisteCarpeta
Whether a folder exists.
- nombre: The folder; blank or omitted uses `NombreCarpeta`.
returns: True when it exists.
writes: `NombreCarpeta` (a name given).
fails: No handler: a failure reaches the caller.
example: ok = clFSobj.ExisteCarpeta("C:\Datos")
## CopiarArchivo
Copies a file, optionally asking before replacing the destination ("El archivo: ... ya existe!", flags 291, title "Copiar Archivo").
Afterwards `NombreArchivo` holds the destination (the existence test stores it).
- origen: The file to copy; blank or omitted uses `NombreArchivo`.
- destino: The destination file.
- sobreEscribir: Whether an existing destination is replaced (otherwise the copy fails).
- confirmar: Whether to ask before replacing.
writes: `NombreArchivo`.
fails: Reports with `MsgErrorModulo` (label "Copiando Archivo: " and the name, flags 17).
example: clFSobj.CopiarArchivo "C:\a.txt", "C:\b.txt", True, False
## MoverArchivo
Moves (renames) a file; the open stream is closed first.
- origen: The file; blank or omitted uses `NombreArchivo`.
- destino: The new path.
writes: `NombreArchivo`.
fails: Reports with `MsgErrorModulo` (label "Mover Archivo: " and the name, flags 17).
example: clFSobj.MoverArchivo "C:\a.txt", "C:\Viejos\a.txt"
## EliminaArchivo
Deletes a file (wildcards in its last part delete every match), optionally asking "Confirma: ¿Eliminar Archivo: ... ?" (flags 291). The open stream is closed first.
- nombre: The file; blank or omitted uses `NombreArchivo`.
- forzar: Whether read-only files are deleted too.
- confirmar: Whether to ask first.
writes: `NombreArchivo`.
fails: Reports with `MsgErrorModulo` (label "Elimina Archivo: " and the name, flags 17).
example: clFSobj.EliminaArchivo "C:\Temp\*.tmp", True
## CrearCarpera
Creates a folder (one level).
- carpeta: The folder.
writes: `OsfProcessOk` (True when made).
fails: Reports with `MsgErrorModulo` (label "Creando carpeta: " and the folder, flags 17); `OsfProcessOk` stays False.
example: clFSobj.CrearCarpera "C:\Respaldos"
## CopiarCarpeta
Copies a folder with its contents, optionally asking before replacing ("La carpeta: ... ya existe!", flags 291, title "Copiar Carpeta").
- origen: The folder to copy.
- destino: The destination folder (stored in `NombreCarpeta`).
- sobreEscribir: Whether existing files are replaced.
- confirmar: Whether to ask when the destination exists.
writes: `NombreCarpeta`, `OsfProcessOk`.
fails: Reports with `MsgErrorModulo` (label "Copiando Carpeta: " and the source, flags 17); `OsfProcessOk` stays False.
example: clFSobj.CopiarCarpeta "C:\Datos", "D:\Datos", True
## MoverCarpeta
Moves (renames) a folder.
- origen: The folder; blank or omitted uses `NombreCarpeta`.
- destino: The new path.
writes: `NombreCarpeta`, `OsfProcessOk`.
fails: Reports with `MsgErrorModulo` (label "Mover Carpeta: " and the folder, flags 17).
example: clFSobj.MoverCarpeta "C:\Viejo", "C:\Nuevo"
## EliminaCarpeta
Deletes a folder with its contents, optionally asking "Confirma: ¿Eliminar Carpeta: ... ?" (flags 291).
- nombre: The folder; blank or omitted uses `NombreCarpeta`.
- forzar: Whether read-only files are deleted too.
- confirmar: Whether to ask first.
writes: `NombreCarpeta`.
fails: Reports with `MsgErrorModulo` (label "Elimina Carpeta: " and the folder, flags 17).
example: clFSobj.EliminaCarpeta "C:\Temp\Viejo", True, True
## EstablecerDrive
Chooses the drive that the Drv members describe: the drive holding a path.
- nombre: A path on the drive ("C:\", a network share); blank or omitted uses `NombreDriver`.
writes: `NombreDriver`.
fails: Silent: a drive that does not exist leaves the previous one.
example: clFSobj.EstablecerDrive "C:\"
## DrvPath
The path of the current drive ("C:").
returns: The path.
example: p = clFSobj.DrvPath()
## DrvLetraUnidad
The letter of the current drive.
returns: The letter.
example: l = clFSobj.DrvLetraUnidad()
## DrvTipo
The type of the current drive, in words.
returns: The type.
  = DESCONOCIDO: 0, unknown
  = SEPARABLE: 1, removable
  = FIJO: 2, fixed
  = RED: 3, network
  = CD-ROM: 4
  = DISCO RAM: 5
  = "": another code
example: t = clFSobj.DrvTipo()
## DrvEspacio
The bytes available to the current user on the current drive.
returns: The bytes.
fails: Silent: a failure gives 0.
example: b = clFSobj.DrvEspacio()
## DrvEspacioLibre
The free bytes of the current drive.
returns: The bytes.
example: b = clFSobj.DrvEspacioLibre()
## DrvEspacioTotal
The total size of the current drive in bytes.
returns: The bytes.
example: b = clFSobj.DrvEspacioTotal()
## DrvVolumen
The volume name of the current drive.
returns: The name.
example: v = clFSobj.DrvVolumen()
## DrvSistemadeArchivos
The file system of the current drive (NTFS, ext4...).
returns: The name.
example: s = clFSobj.DrvSistemadeArchivos()
## DrvNumeroSerial
The serial number of the current drive, in decimal (a signed 32-bit number).
returns: The number as text.
example: n = clFSobj.DrvNumeroSerial()
## DrvListo
Whether the current drive is ready.
returns: True when ready.
example: ok = clFSobj.DrvListo()
## DicIniciar
Makes a new empty dictionary, dropping the previous one.
fails: Silent.
example: clFSobj.DicIniciar
## DicAgregar
Adds a key and item to the dictionary (a blank key adds nothing; an existing key is a failure).
- clave: The key (case-sensitive, kept untrimmed).
- elemento: The item.
fails: Reports with `MsgErrorModulo` (label "Add Dic: " and the item, flags 274) under the retry/skip protocol.
example: clFSobj.DicAgregar "Ruta", "C:\Datos"
## DicQuitar
Removes one entry, or all with the key "ALL" (capitals; "all" removes only a key named all).
- clave: The key, or "ALL".
fails: Reports with `MsgErrorModulo` (label "Del Dic: " and the key, flags 274) under the retry/skip protocol.
example: clFSobj.DicQuitar "ALL"
## DicExisteItem
Whether a key is in the dictionary (False for a blank key).
- clave: The key (untrimmed).
returns: True when present.
example: If clFSobj.DicExisteItem("Ruta") Then ruta = clFSobj.DicElemento("Ruta")
## DicCantidad
The number of entries (0 before `DicIniciar`).
returns: The count.
fails: Silent: gives 0.
example: n = clFSobj.DicCantidad()
## DicElemento
The item of a key as text; "" for a blank or absent key.
- clave: The key.
returns: The item.
example: r = clFSobj.DicElemento("Ruta")
## DicObjeto
The dictionary itself (a Scripting.Dictionary; Nothing before `DicIniciar`), to enumerate it.
fails: Silent.
example: Set d = clFSobj.DicObjeto
## NombreArchivo
The file name the file members use when none is given; every name given is stored here.
fails: None.
example: clFSobj.NombreArchivo = "C:\a.txt"
## NombreCarpeta
The folder name the folder members use when none is given.
fails: None.
example: clFSobj.NombreCarpeta = "C:\Datos"
## NombreDriver
The drive path `EstablecerDrive` uses when none is given.
fails: None.
example: clFSobj.NombreDriver = "C:\"
## ArchivoAbierto
Whether a text stream is open.
fails: None.
example: If clFSobj.ArchivoAbierto Then clFSobj.CerrarArchivo
## OsfProcessOk
Whether the last `CrearCarpera`, `CopiarCarpeta` or `MoverCarpeta` succeeded.
fails: None.
example: clFSobj.CrearCarpera "C:\X": ok = clFSobj.OsfProcessOk
## ErrNomFuncion
The module label that error reports show (" Módulo: ..."), shared by the library's objects on the calling thread; not state of the object.
fails: None.
example: clFSobj.ErrNomFuncion = "Importar ventas"
)doc";
}

}  // namespace brelmix
