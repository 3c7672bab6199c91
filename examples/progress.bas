' A long import shown in the progress window: 300 records in six batches of 50, each
' batch with its own sub-bar and message.
'   brelmix -f examples/progress.bas                         (on a display)
'   brelmix --window-pictures pictures -f examples/progress.bas
Option Explicit
Dim lote As Integer, registro As Integer, lotes As Integer
lotes = 6
clBarPgs.IniciarBar "Importando ventas", 300, True
For lote = 1 To lotes
  clBarPgs.SetMensaje = "Lote " & lote & " de " & lotes & ": leyendo registros"
  clBarPgs.SubBarIniciar 50
  For registro = 1 To 50
    clBarPgs.Incrementar
    clBarPgs.SubBarIncre
  Next
  clBarPgs.SubBarFinalizar
Next
clBarPgs.SetMensaje = "Importación terminada"
clBarPgs.BarRegActual
clBarPgs.FinalizarBar True
