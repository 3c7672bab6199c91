// The documentation of the members registered in clFile_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "files/files_registration.hpp"

namespace brelmix {

// Returns the member documentation that registerClFileMembers attaches through m.document. The
// text is a raw string literal, so backslashes in paths such as C:\Datos stay as written, and the
// returned view refers to static storage that stays valid for the program's whole life.
std::string_view clFileDocs() {
  // Each "## Name" heading opens one member's entry. Lines starting "- " describe parameters, and
  // indented "= value:" lines list their codes. The "fails*:" line sits before any heading. The
  // statements must stay true of clFile_members.cpp. FilModo 0 opens for writing because only 1 is
  // kept as read. FilTamano's cap comes from AsLong. The trailing-separator rule comes from the
  // search stopping before the last character: with "a,b," the comma at index 1 is found but the
  // one at index 3 is not, giving "a" and "b,".
  return R"doc(
fails*: None: the property reads or stores its value without checks.
## FilNombre
The path of the file.
example: clFile.FilNombre = "C:\Datos\ventas.txt"
## FilModo
The mode the file opens in (0 on a new clFile, so a host that never sets it opens for writing).
Codes: 1 read; any other value write (an existing file is emptied).
example: clFile.FilModo = 1
## FilNumero
The number of the open file in the process's table of open files (1 to 255); 0 when closed.
example: n = clFile.FilNumero
## FilDato
The current line: the line last read, or the line to write; the input of both splitters.
example: clFile.LeerLinea: linea = clFile.FilDato
## FilTamano
The file's length in bytes, taken when it was opened for reading (0 for writing); a length beyond the Long range gives its largest value.
example: t = clFile.FilTamano
## FilPosicion
The position recorded by `PosActual`: the byte offset of the next read, or the bytes written so far (0 after each opening).
example: clFile.PosActual: p = clFile.FilPosicion
## FilAbierto
Whether a file is open (read-only).
example: If clFile.FilAbierto Then clFile.CierraArchivo
## FilEof
Whether nothing is left to read in the file open under `FilNumero`.
fails: Not trapped: with no file open under that number it is failure 52 (bad file name or number) for the caller, and for a file opened for writing failure 54 (bad file mode).
example: Do While Not clFile.FilEof: clFile.LeerLinea: Loop
## FilPorcent
The percentage of the file read, 0 to 100, from `FilPosicion` and `FilTamano` (call `PosActual` first).
fails: Reports with `MsgErrorModulo` (label "Get.Porcentaje:" and the name, flags 17) and returns 0.
example: clFile.PosActual: clBarPgs.BarValor = clFile.FilPorcent
## FilArrCampos
A field of the last split, numbered from 0.
- indice: The field's number; above the last gives "".
returns: The field, or "".
fails: A negative index is reported with `MsgErrorModulo` (label "Item Array:" and the index, flags 17) and gives "".
example: clFile.SeparaCampos 59: codigo = clFile.FilArrCampos(0)
## AbrirArchivo
Opens a text file (Windows-1252) for reading or writing; a file already open is closed first.
With confirmation, reading a missing file shows "El archivo '...' No existe !" and writing over an existing one asks "¿ Desea Reemplazarlo ?" (flags 307); then nothing is opened unless the answer is Yes.
- nombre: The file; blank or omitted keeps `FilNombre`.
- modo: The mode; 0 (or omitted) keeps `FilModo`.
  = 0: keep `FilModo`
  = 1: read
  = other: write (an existing file is emptied)
- confirmar: Whether to ask the user before reading a missing file or replacing one.
writes: `FilNombre`, `FilModo`, `FilNumero`, `FilTamano`, `FilPosicion` (0), `FilAbierto`.
fails: Reports with `MsgErrorModulo` (label "Abriendo:" name " Id:" number, flags 17); nothing stays open.
example: clFile.AbrirArchivo "C:\Datos\ventas.txt", 1, False
## LeerLinea
Reads the next line into `FilDato` (a line ends at CR LF or a lone CR, which is dropped).
writes: `FilDato` ("" at the end of the file or with no file open).
fails: Reports with `MsgErrorModulo` (label "Leer en archivo:" ..., flags 17); `FilDato` becomes "".
example: clFile.LeerLinea: linea = clFile.FilDato
## EscribirLinea
Writes one line (followed by CR LF) to the open file, optionally closing it afterwards.
- texto: The line; "??" writes `FilDato` unchanged.
- cerrar: Whether to close the file after the line.
writes: `FilDato` (unless "??") and the file; with no file open nothing is written.
fails: Reports with `MsgErrorModulo` (label "Escribir en archivo:" ..., flags 17); the file stays open.
example: clFile.EscribirLinea "001;ANA;1500", False
## CierraArchivo
Closes the open file and frees its number; the other properties keep their values.
writes: `FilAbierto` (False), `FilNumero` (0).
fails: Reports with `MsgErrorModulo` (label "Cerrando:" ..., flags 17).
example: clFile.CierraArchivo
## PosActual
Records the current reading position in `FilPosicion` (0 with no file open), for `FilPorcent`.
writes: `FilPosicion`.
fails: Reports with `MsgErrorModulo` (label "Posicion actual:" ..., flags 17); `FilPosicion` unchanged.
example: clFile.PosActual
## SeparaCampos
Splits `FilDato` into fields at a separator character.
Adjacent separators give an empty field; a separator at the very end stays in the last field ("a,b," gives "a" and "b,"); a blank line gives no fields.
- separador: The separator's character code.
  = 9: tab
  = 44: comma
  = 59: semicolon
writes: The fields read by `FilArrCampos`.
fails: Reports with `MsgErrorModulo` (label "Separa campos:" and the line, flags 17); the fields collected remain.
example: clFile.SeparaCampos 44
## SeparaEspacios
Splits `FilDato` into fields at runs of a number of blanks (single blanks stay inside fields).
Each further blank beyond the run's width adds an empty field: with 2, "a   b" gives "a", "", "b". `FilDato` loses its trailing blanks first (leading blanks stay, so a leading run gives an empty first field).
- ancho: The number of blanks that separate fields.
writes: The fields read by `FilArrCampos`; `FilDato` (trimmed).
fails: Reports with `MsgErrorModulo` (label "Separa Doble Esp:" and the line, flags 17); the fields collected remain.
example: clFile.SeparaEspacios 2
)doc";
}

}  // namespace brelmix
