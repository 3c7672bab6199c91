' The library's windows one after another, for a look at each:
'   brelmix --window-pictures docs/windows --palette 64,128,192 -f examples/windows.bas
Option Explicit
Dim i As Integer
clBarPgs.IniciarBar "Cierre de mes", 200, True
clBarPgs.SetMensaje = "Calculando saldos de noviembre"
clBarPgs.SubBarIniciar 10
For i = 1 To 120
  clBarPgs.Incrementar
Next
For i = 1 To 4
  clBarPgs.SubBarIncre
Next
' The progress window stays open while the others show: its picture is the one above.

clMssge.IniciaForMsg "Generando el informe mensual, un momento por favor..."
clMssge.FinBarMsg

clPaleta.ShowPaleta 16777215
clPaleta.palColor

clVisFot.ShowVisor "examples\fotos\", "Ana María Gómez Restrepo", "ana.bmp", "ana-firma.bmp"
clVisFot.UnloadVisor
