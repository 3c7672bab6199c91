' The monthly sales report: one month of the sample sales database (examples/data/
' ventas.sql) by branch and product line, the same month a year before branch by branch,
' the total in words, a chart of the year's months by branch and a chart of the
' comparison; the whole report is also written as a PDF (clDocumento).
' ./scripts/run.sh makes the database and runs this script:
'   brelmix-createdb examples/data/ventas.sql ventas.db
'   brelmix --locale comma --param MotorBaseDatos=2 --window-pictures graficos -f informe-mensual.bas
' Started with --command /detalle it also prints the SELECT statements it runs.
' The server engine (MotorBaseDatos 2) writes its dates as 'yyyymmdd' texts in its
' default style, as the sample database keeps them, so SQLite compares them in order.
Option Explicit
Dim base As String, pdf As String, empresa As String, nit As String
Dim mes As Integer, anno As Integer, annoAnterior As Integer, detalle As Boolean
Dim periodo As String, periodoAnterior As String, esteMes As String, mesAnterior As String
Dim q As String, enLetras As String, linea As String, rango As String
Dim rs, total, meses, compara, mensual, comparativo, doc
Dim porLinea, porSucursal, tablas, tabla, fila, anchos, derecha
Dim ventas As Long, suma As Currency, actual As Currency, anterior As Currency
Dim sumaActual As Currency, sumaAnterior As Currency, variacion As String
Dim i As Integer, j As Integer, ancho, frase As String

base = "ventas.db"
pdf = "informe-mensual.pdf"
empresa = "Autopartes y Servicios del Caribe S.A.S."
nit = "800.123.456-" & clFunc.DigitoNit("800123456")
mes = 11
anno = 2026
annoAnterior = anno - 1
detalle = InStr(1, Command, "/detalle", 1) > 0

' The month: the date context, then the criterion grown condition by condition. The
' period is written with the library's month names: "Noviembre de 2026" as a title,
' "noviembre de 2026" inside a sentence.
clFunc.FecFechas "", "", mes, anno, True, True
periodo = clFunc.FecFmtoMes & " de " & anno
esteMes = clFunc.FecQryFormat(clFunc.FecInicial, clFunc.FecFinal, True, True)
clFunc.QryAddWhere "v.Fecha", clFunc.FecInicial, 2, 8, "AND", clFunc.FecFinal, False, True
clFunc.QryAddWhere "v.Valor", "0", 4, 3, "AND"

rango = "Del " & clFunc.FecInicial & " al " & clFunc.FecFinal
empresa & " - NIT " & nit
"Informe mensual de ventas: " & periodo
rango
""

' Every branch with every line, the month's sales joined to them: a pair that sold
' nothing shows as zero.
q = clFunc.qrySelect("s.Nombre AS Sucursal, l.Nombre AS Linea, COUNT(v.Valor) AS Ventas, COALESCE(SUM(v.Valor), 0) AS Total", _
    "Sucursales s CROSS JOIN Lineas l LEFT JOIN Ventas v ON v.Sucursal = s.Codigo AND v.Linea = l.Codigo AND " & clFunc.FunWhere, _
    "", "s.Nombre, l.Nombre", "s.Nombre, l.Nombre")
If detalle Then q
Set rs = CreateObject("ADODB.Recordset")
rs.Open q, base
Set porLinea = CreateObject("Scripting.Dictionary")
porLinea.Add 0, Array("Sucursal", "Línea", "Ventas", "Total")
ventas = 0
suma = 0
Do Until rs.EOF
  porLinea.Add porLinea.Count, Array(rs.Fields("Sucursal").Value, rs.Fields("Linea").Value, _
      Format(rs.Fields("Ventas").Value, "#,##0"), FormatCurrency(rs.Fields("Total").Value))
  ventas = ventas + rs.Fields("Ventas").Value
  suma = suma + rs.Fields("Total").Value
  rs.MoveNext
Loop
rs.Close
porLinea.Add porLinea.Count, Array("Total", "", Format(ventas, "#,##0"), FormatCurrency(suma))

' This month against the same month a year before, branch by branch: every branch shows,
' with zero where it sold nothing.
clFunc.FecFechas "", "", mes, annoAnterior, True, True
periodoAnterior = clFunc.FecFmtoMes & " de " & annoAnterior
mesAnterior = clFunc.FecQryFormat(clFunc.FecInicial, clFunc.FecFinal, True, True)
q = clFunc.qrySelect("s.Nombre AS Sucursal, COALESCE(SUM(CASE WHEN v.Fecha" & esteMes & " THEN v.Valor END), 0) AS Actual, " & _
    "COALESCE(SUM(CASE WHEN v.Fecha" & mesAnterior & " THEN v.Valor END), 0) AS Anterior", _
    "Sucursales s LEFT JOIN Ventas v ON v.Sucursal = s.Codigo AND (v.Fecha" & esteMes & " OR v.Fecha" & mesAnterior & ")", _
    "", "s.Nombre", "s.Nombre")
If detalle Then q
Set compara = CreateObject("ADODB.Recordset")
compara.Open q, base
Set porSucursal = CreateObject("Scripting.Dictionary")
porSucursal.Add 0, Array("Sucursal", periodo, periodoAnterior, "Diferencia", "Variación")
sumaActual = 0
sumaAnterior = 0
Do Until compara.EOF
  actual = compara.Fields("Actual").Value
  anterior = compara.Fields("Anterior").Value
  If anterior = 0 Then variacion = "sin base" Else variacion = Format((actual - anterior) / anterior, "0.0%")
  porSucursal.Add porSucursal.Count, Array(compara.Fields("Sucursal").Value, FormatCurrency(actual), _
      FormatCurrency(anterior), FormatCurrency(actual - anterior), variacion)
  sumaActual = sumaActual + actual
  sumaAnterior = sumaAnterior + anterior
  compara.MoveNext
Loop
If sumaAnterior = 0 Then variacion = "sin base" Else variacion = Format((sumaActual - sumaAnterior) / sumaAnterior, "0.0%")
porSucursal.Add porSucursal.Count, Array("Total", FormatCurrency(sumaActual), FormatCurrency(sumaAnterior), _
    FormatCurrency(sumaActual - sumaAnterior), variacion)

clNumLet.NumeroALetras suma
enLetras = "Son: " & Trim(clNumLet.nlLetras)

' The text report: one sentence for the month, the two tables with their columns aligned
' (texts to the left, figures to the right), the total in words.
If ventas = 0 Then
  frase = "En " & LCase(periodo) & " no se registraron ventas."
Else
  frase = "En " & LCase(periodo) & " se registraron " & Format(ventas, "#,##0") & " ventas por " & FormatCurrency(suma) & "."
End If
frase
tablas = Array(Array("Ventas por sucursal y línea", Array(14, 14, 8, 18), Array(False, False, True, True), porLinea.Items), _
    Array("Comparación con " & LCase(periodoAnterior) & ", por sucursal", Array(14, 19, 19, 18, 10), _
          Array(False, True, True, True, True), porSucursal.Items))
For Each tabla In tablas
  ""
  tabla(0)
  anchos = tabla(1)
  derecha = tabla(2)
  i = 0
  For Each fila In tabla(3)
    If i = 1 Or i = UBound(tabla(3)) Then
      linea = ""
      For Each ancho In anchos
        linea = linea & IIf(linea = "", "", "  ") & String(ancho, "-")
      Next
      linea
    End If
    linea = ""
    For j = 0 To UBound(anchos)
      If j > 0 Then linea = linea & "  "
      If derecha(j) Then
        linea = linea & Right(Space(anchos(j)) & fila(j), anchos(j))
      Else
        linea = linea & Left(fila(j) & Space(anchos(j)), anchos(j))
      End If
    Next
    RTrim(linea)
    i = i + 1
  Next
Next
""
enLetras

' The months of the year up to this one, a group of bars for each branch.
clFunc.QryAddWhere "Anno", anno, 4, 1, "AND", "??", False, True
Set meses = CreateObject("ADODB.Recordset")
q = clFunc.qrySelect("*", "ResumenMensual", clFunc.FunWhere, "Sucursal")
If detalle Then q
meses.Open q, base
Set mensual = CreateObject("Brelmix.clGraph")
mensual.IniciarGraficos meses, "Ventas de " & anno & " por mes", "Enero a " & LCase(periodo), "Valores en pesos", "Sucursal", "Ventas", "BARRAS", True
mensual.RSetGraMeses "Sucursal", False, 1, mes

' This month against the same month a year before, branch by branch.
compara.MoveFirst
Set comparativo = CreateObject("Brelmix.clGraph")
comparativo.IniciarGraficos compara, periodo & " frente a " & LCase(periodoAnterior), "", "Valores en pesos", "Sucursal", "Ventas", "BARRAS 3D", True
comparativo.RSetGraCompara "Sucursal", "Actual", "Anterior", anno, annoAnterior, False

' The same report as one PDF document: the heading, both tables and the total in words
' on the first page, each chart drawn on a landscape page of its own.
Set doc = CreateObject("Brelmix.clDocumento")
doc.Titulo "Informe mensual de ventas: " & periodo
doc.Parrafo empresa & " - NIT " & nit & ". " & rango & "."
doc.Parrafo frase
For Each tabla In tablas
  doc.Titulo tabla(0), 2
  doc.Tabla tabla(3), "", "", True
Next
doc.Parrafo enLetras
If mensual.GraCargado Then
  doc.SaltoPagina True
  doc.Grafico mensual
End If
If comparativo.GraCargado Then
  doc.SaltoPagina True
  doc.Grafico comparativo
End If
doc.Guardar pdf
"Informe en PDF: " & pdf & ", " & doc.Paginas & IIf(doc.Paginas = 1, " página.", " páginas.")
