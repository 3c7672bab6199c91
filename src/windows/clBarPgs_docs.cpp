// The documentation of the members registered in clBarPgs_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

// Returns a view of a raw string literal, which has static storage, so the view stays valid for as
// long as the caller keeps it; registerBarPgsMembers hands it to m.document. Each member gets a
// block opened by '## ' and its registered name. Its '- ' lines list the parameters in the order
// they are registered. An indented '= ' line gives a special value. Then come writes, fails and
// example lines.
std::string_view barPgsDocs() {
  // The text tracks clBarPgs_members.cpp. Each label quoted in a fails line is the string that
  // member passes to runSteps or reportCurrent, and flags 21 goes with kBoxRetryCancel, 17 with
  // kBoxReport. Each 'keeps' on -1 or blank mirrors a kNotGiven or IsBlank check. Worked through
  // IniciarBar's example, the title shows as 'Importando ventas ...' and the records line as
  // 'Registro 0 de 300', with BarRegActual and BarValor at 0. SetPosition and BarTitulo have no
  // reporting handler, as their lines say; change the text and the code together.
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

}  // namespace brelmix
