// The documentation of the members registered in windows_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

std::string_view barPgsDocs() {
  return R"doc(
fails*: None: the property stores its value without changing the window.
## IniciarBar
Opens (or reuses) the progress window with a title and resets the main counters.
- titulo: The title (shown followed by " ..."); blank or omitted keeps `BarTitulo`.
- totalRegistros: The number of records; -1 keeps `BarTotRegistros`.
  = -1: keep the stored total
- mostrarContadores: Whether the bar, "Registro n de N" and the percentage are shown.
- animar: Whether to start the animation clip (`IniFinAnima`).
- archivoAni: The animation clip file; blank keeps `BarArchivoAni`.
- top: The window's top edge in twips; -1 keeps it (centred at first).
- left: The window's left edge in twips; -1 keeps it.
writes: `BarTitulo`, `BarTotRegistros`, `BarArchivoAni`, `BarRegActual` (0), `BarValor` (0), `BarCargado`.
fails: Reports with `MsgErrorModulo` (label "Inicia Prgs Bar", flags 21: Retry/Cancel); Retry tries the step again.
example: clBarPgs.IniciarBar "Importando ventas", 300
## Incrementar
Counts one more record: advances the main bar, "Registro n de N" and the percentage. Does nothing (not even the count) while the window is not loaded.
writes: `BarRegActual`, `BarValor`.
fails: Reports with `MsgErrorModulo` (label "Pbar Value:" and the value, flags 17).
example: clBarPgs.Incrementar
## FinalizarBar
Completes and hides the progress window, optionally unloading it.
- descargar: Whether to unload the window (otherwise it is hidden and reused by the next `IniciarBar`).
writes: `BarRegActual` and `BarValor` (0); `BarCargado` (False when unloaded).
fails: Reports with `MsgErrorModulo` (label "Fin Msg", flags 17).
example: clBarPgs.FinalizarBar True
## SetPosition
Moves the progress window (twips from the screen's top-left corner).
- top: The top edge; -1 keeps it.
- left: The left edge; -1 keeps it.
fails: No handler: a failure reaches the caller.
example: clBarPgs.SetPosition 1000, 2000
## IniFinAnima
Starts or stops the looping animation clip under the bar (the window grows to show it).
- archivoAni: The clip file; blank or omitted keeps `BarArchivoAni`.
- detener: Whether to stop the clip rather than start it.
writes: `BarArchivoAni`.
fails: Reports with `MsgErrorModulo` (label "Inicia Animación", flags 21); a file that is not a playable clip is such a failure.
example: clBarPgs.IniFinAnima "C:\Anim\copia.avi", False
## SubBarIniciar
Shows the thin sub-bar at 0 for a sub-task.
- total: The sub-task's steps (by reference, not changed); -1 keeps `SubBarTotal`.
writes: `SubBarTotal`, `SubBarRegistro` (0), `SubBarValue` (0).
fails: Reports with `MsgErrorModulo` (label "Inicia Sub-Barra", flags 21).
example: n = 50: clBarPgs.SubBarIniciar n
## SubBarIncre
Counts one more sub-step and advances the sub-bar (only while the window is loaded).
writes: `SubBarRegistro`, `SubBarValue`.
fails: Reports with `MsgErrorModulo` (label "Sub-bar Value:" and the value, flags 17).
example: clBarPgs.SubBarIncre
## SubBarFinalizar
Fills and hides the sub-bar.
fails: Reports with `MsgErrorModulo` (label "Finalizar Sub-Barra", flags 21).
example: clBarPgs.SubBarFinalizar
## SetMensaje
The message line of the progress window; assigning it shows the text at once.
fails: Assigning it before the first `IniciarBar` is reported with `MsgErrorModulo` (label "Msg:" and the text, flags 17); the property keeps the text.
example: clBarPgs.SetMensaje = "Leyendo clientes"
## BarTitulo
The title of the progress window (shown followed by " ..."); assigning it updates the window.
fails: Ignores failures silently.
example: clBarPgs.BarTitulo = "Exportando"
## BarTotRegistros
The number of records of the main counter (N of "Registro n de N").
example: clBarPgs.BarTotRegistros = 300
## BarRegActual
The current record of the main counter.
example: n = clBarPgs.BarRegActual
## BarValor
The percentage shown by the main bar. Assigning -1 computes it from the counters; a value outside 0 to 100 shows a full bar. Nothing happens while the window is not loaded.
fails: Reports with `MsgErrorModulo` (label "Bar Valor:" and the value, flags 17).
example: clBarPgs.BarValor = -1
## BarArchivoAni
The animation clip file used by `IniFinAnima`.
example: clBarPgs.BarArchivoAni = "C:\Anim\copia.avi"
## BarCargado
Whether the progress window is loaded (from the first `IniciarBar` until it is unloaded).
example: If clBarPgs.BarCargado Then clBarPgs.FinalizarBar True
## SubBarTotal
The number of steps of the sub-task.
example: clBarPgs.SubBarTotal = 50
## SubBarRegistro
The steps done in the sub-task.
example: n = clBarPgs.SubBarRegistro
## SubBarValue
The percentage shown by the sub-bar; -1 computes it from the sub counters. Nothing happens while the window is not loaded.
fails: Reports with `MsgErrorModulo` (label "SubBar Valor:" and the value, flags 17).
example: clBarPgs.SubBarValue = -1
)doc";
}

std::string_view mssgeDocs() {
  return R"doc(
## IniciaForMsg
Opens (first time) and shows the message window with a text, without stopping the program.
- texto: The text; blank or omitted keeps `MgTexto`.
writes: `MgTexto`.
fails: Reports with `MsgErrorModulo` (label "Inicia", flags 17).
example: clMssge.IniciaForMsg "Calculando la nómina..."
## MgTexto
The text of the message window; assigning it shows it at once while the window is open (and shows the window again if the user closed it by double-clicking).
fails: No handler: a failure reaches the caller.
example: clMssge.MgTexto = "Paso 2 de 3"
## FinBarMsg
Closes the message window (the next `IniciaForMsg` opens it again).
fails: Reports with `MsgErrorModulo` (label "Fin Msg", flags 17).
example: clMssge.FinBarMsg
)doc";
}

std::string_view paletaDocs() {
  return R"doc(
## palColor
The colour last chosen (or set by the host), as a Long: red + 256 × green + 65536 × blue (pure red 255, pure blue 16711680); 0 at start.
fails: None.
example: c = clPaleta.palColor
## ShowPaleta
Lets the user pick a colour in the modal "Paleta de colores" dialog (sliders for red, green and blue, or the standard colour dialog).
The dialog starts with a white sample and the sliders at the red, green and blue of `palColor` (at 0 when it is no colour). Cancelling leaves `palColor` as it was.
- color: A colour stored in `palColor` first; -1 (or omitted) keeps it.
  = -1: keep `palColor`
writes: `palColor` (an accepted colour above 0).
fails: Reports with `MsgErrorModulo` (label "Show paleta", flags 17).
example: clPaleta.ShowPaleta: c = clPaleta.palColor
)doc";
}

std::string_view visFotDocs() {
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

std::string_view windowHelperDocs() {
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
