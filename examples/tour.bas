' A short tour of the library through the brelmix host. Each class name stands for one
' object for the whole run; the host has already created its clToolIni.
' Run it with:  brelmix --answers ok,yes -f examples/tour.bas
Option Explicit
Dim separador As String, importe As Currency, fecha As Date
Dim parametros, f, sucursal

' The decimal symbol of this system, which the object keeps as its separator.
separador = clFunc.SimboloDecSistema()
"Decimal symbol: " & separador
"Kept separator: " & clFunc.FunSeparador

' An amount typed with points and commas: the points become commas, the comma stays.
clFunc.ReemplazaSepDec("1.234,56", ",")

' An amount split into its integer and decimal parts.
clFunc.NumeroSeparaDec "1234.50"
"Integer part " & clFunc.FunValor & ", decimals " & clFunc.FunDecimales

' Numbers read out of texts, and decimals cut without rounding.
clFunc.NumeroSinLetras("NIT 800.123.456")
clFunc.ValueToDouble("1,5", ",")
importe = clFunc.TruncarDec(12.3456, 2)
importe

' Dates: one month after 31 January 2024 is the last day of February; a month's name.
fecha = clFunc.FecSumaMeses(#2024-01-31#, 1)
fecha
clFunc.FecMesName(3, False)

' A yes/no field: "sii" is not an accepted word, so a warning box appears (answered by
' the first scripted answer); " si " is accepted.
clFunc.ValorLogicoValido("sii", "activo", True)
clFunc.ValorLogicoValido(" si ", "activo", True)

' A question to the user, answered by the second scripted answer: 6 is Yes, 7 is No.
If MsgBox("¿Continuar con el cierre del periodo?", vbYesNo + vbQuestion, "Cierre") = 6 Then
  "Closing " & Format(fecha, "mmmm \de yyyy")
Else
  "Closing cancelled"
End If

' The host's parameters reach the host settings object through clToolIni.
Set parametros = CreateObject("Scripting.Dictionary")
parametros.Add "MotorBaseDatos", 2
clToolIni.Inicializar parametros
Set f = CreateObject("Brelmix.clFunc")
"Engine of a new clFunc: " & f.FecMotorDb

' Amounts by branch, formatted with the regional symbols, and their total in words.
Set parametros = CreateObject("Scripting.Dictionary")
parametros.Add "Centro", 1250000.5
parametros.Add "Norte", 980000
importe = 0
For Each sucursal In parametros
  importe = importe + parametros.Item(sucursal)
  sucursal & ": " & FormatNumber(parametros.Item(sucursal), 2)
Next
"Total: " & FormatCurrency(importe)
clNumLet.NumeroALetras importe
clNumLet.nlLetras
