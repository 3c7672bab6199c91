// The documentation of the members registered in clipboard_grids_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

// Returns a view of a static raw string literal, so it stays valid after the call. The shift rule
// is exact: Ctrl+Shift+C arrives as shift 3, not 2, and copies nothing, while F11 and F12 carry no
// shift condition.
std::string_view clipboardGridsDocs() {
  // Worked numbers for the text: AnchoColumna(9000, 25) is 9000 × 25 / 100 = 2250. Half to even
  // turns 10 × 5 / 100 = 0.5 into 0 and 30 × 5 / 100 = 1.5 into 2. By the joining rule given,
  // GetCaptionGrid over captions '', 'A', '', 'B' with 59 gives 'A;;B'.
  return R"doc(
## CopiarTexto
Copies a text to the clipboard when the user presses a copy key; call it from a text box's key-down event.
The copy keys are F11, and Ctrl+C (key code 67 or 99 with Ctrl alone; 99 is also the keypad's 3).
- codigoTecla: The key code of the event.
  = 122: F11
  = 67: C (with shift 2)
  = 99: c (with shift 2)
- shift: The shift state of the event (bits 1 Shift, 2 Ctrl, 4 Alt); only 2 (Ctrl alone) counts with C.
- texto: The text to copy.
fails: Reports with `MsgErrorModulo` (label "Copiar", flags 17).
example: clFunc.CopiarTexto KeyCode, Shift, txtNit.Text
## PegarTexto
The clipboard's text when the user presses a paste key: F12, or Ctrl+V (key code 86 or 118 with Ctrl alone; 118 is also F7).
- codigoTecla: The key code of the event.
  = 123: F12
  = 86: V (with shift 2)
  = 118: v (with shift 2)
- shift: The shift state; only 2 (Ctrl alone) counts with V.
returns: The clipboard's text, or "" for another key or an empty clipboard.
fails: Reports with `MsgErrorModulo` (label "Pegar", flags 17) and returns "".
example: t = clFunc.PegarTexto(KeyCode, Shift)
## GetCaptionGrid
Joins the column captions of a data grid into one line, e.g. the header of an export file.
Captions before the first non-blank one are joined without separators; an empty caption after it still adds its separator.
- grid: The grid: any object with `Columns.Count` and `Columns(i).Caption`.
- separador: The separator's character code (59 semicolon, 9 tab, 44 comma).
returns: The captions ("Código;Nombre;Saldo").
fails: No handler: an object without those members is a failure for the caller.
example: linea = clFunc.GetCaptionGrid(grdVentas, 59)
## AnchoColumna
A column width as a percentage of a total width, rounded half to even.
- total: The total width.
- porcentaje: The percent.
returns: total × porcentaje / 100 as a Long (9000, 25 gives 2250).
fails: No handler: a result beyond the Long range is failure 6 for the caller.
example: w = clFunc.AnchoColumna(grdVentas.Width, 25)
)doc";
}

}  // namespace brelmix
