' A short tour of the library through the brelmix host. Each class name stands for one
' object for the whole run; the host has already created its clToolIni.
' Run it with:  brelmix --answers ok,yes -f examples/tour.bas

' The decimal symbol of this system, which the object keeps as its separator.
"Decimal symbol: " & clFunc.SimboloDecSistema()
"Kept separator: " & clFunc.FunSeparador

' An amount typed with points and commas: the points become commas, the comma stays.
clFunc.ReemplazaSepDec("1.234,56", ",")

' An amount split into its integer and decimal parts.
clFunc.NumeroSeparaDec "1234.50"
"Integer part " & clFunc.FunValor & ", decimals " & clFunc.FunDecimales

' Numbers read out of texts, and decimals cut without rounding.
clFunc.NumeroSinLetras("NIT 800.123.456")
clFunc.ValueToDouble("1,5", ",")
clFunc.TruncarDec(12.3456, 2)

' Dates: one month after 31 January 2024 is the last day of February; a month's name.
clFunc.FecSumaMeses(#2024-01-31#, 1)
clFunc.FecMesName(3, False)

' A yes/no field: "sii" is not an accepted word, so a warning box appears (answered by
' the first scripted answer); " si " is accepted.
clFunc.ValorLogicoValido("sii", "activo", True)
clFunc.ValorLogicoValido(" si ", "activo", True)

' A question to the user, answered by the second scripted answer: 6 is Yes, 7 is No.
MsgBox("¿Continuar con el cierre del periodo?", 36, "Cierre")

' The host's parameters reach the host settings object through clToolIni.
Set parametros = CreateObject("Scripting.Dictionary")
parametros.Add "MotorBaseDatos", 2
clToolIni.Inicializar parametros
Set f = CreateObject("Brelmix.clFunc")
"Engine of a new clFunc: " & f.FecMotorDb
