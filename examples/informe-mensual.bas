' The monthly sales report: one month of the sample sales database (examples/data/
' ventas.sql) by branch and product line, with the statement the library built, the
' totals, a chart of the year's months by branch and a comparison with the same month a
' year before. ./scripts/run.sh makes the database and runs this script:
'   brelmix-createdb examples/data/ventas.sql ventas.db
'   brelmix --locale comma --param MotorBaseDatos=2 --window-pictures graficos -f informe-mensual.bas
' The server engine (MotorBaseDatos 2) writes its dates as 'yyyymmdd' texts in its
' default style, as the sample database keeps them, so SQLite compares them in order.
base = "ventas.db"
mes = 11
anno = 2026
annoAnterior = 2025

' The month: the date context, then the criterion grown condition by condition.
clFunc.FecFechas "", "", mes, anno, True, True
"Ventas de " & clFunc.FecFmtoMes & " de " & anno & " (" & clFunc.FecInicial & " a " & clFunc.FecFinal & ")"
clFunc.QryAddWhere "v.Fecha", clFunc.FecInicial, 2, 8, "AND", clFunc.FecFinal, False, True
clFunc.QryAddWhere "v.Valor", "0", 4, 3, "AND"
esteMes = clFunc.FecQryFormat(clFunc.FecInicial, clFunc.FecFinal, True, True)

q = clFunc.qrySelect("s.Nombre AS Sucursal, l.Nombre AS Linea, COUNT(*) AS Ventas, SUM(v.Valor) AS Total", "Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal JOIN Lineas l ON l.Codigo = v.Linea", clFunc.FunWhere, "s.Nombre, l.Nombre", "s.Nombre, l.Nombre")
q
Set rs = CreateObject("ADODB.Recordset")
rs.Open q, base
For i = 1 To rs.RecordCount
  rs.Fields("Sucursal").Value & " | " & rs.Fields("Linea").Value & " | " & rs.Fields("Ventas").Value & " ventas | $ " & rs.Fields("Total").Value
  rs.MoveNext
Next
rs.Close

Set total = CreateObject("ADODB.Recordset")
total.Open clFunc.qrySelect("COUNT(*) AS Ventas, SUM(v.Valor) AS Total", "Ventas v", clFunc.FunWhere), base
"Total del mes: " & total.Fields("Ventas").Value & " ventas por $ " & total.Fields("Total").Value
clNumLet.NumeroALetras total.Fields("Total").Value
"Son: " & clNumLet.nlLetras
total.Close

' The months of the year up to this one, a group of bars for each branch.
clFunc.QryAddWhere "Anno", anno, 4, 1, "AND", "??", False, True
Set meses = CreateObject("ADODB.Recordset")
meses.Open clFunc.qrySelect("*", "ResumenMensual", clFunc.FunWhere, "Sucursal"), base
Set mensual = CreateObject("Brelmix.clGraph")
mensual.IniciarGraficos meses, "Ventas de " & anno & " por mes", "Enero a " & clFunc.FecFmtoMes, "Valores en pesos", "Sucursal", "Ventas", "BARRAS", True
mensual.RSetGraMeses "Sucursal", False, 1, mes

' This month against the same month a year before, branch by branch.
clFunc.FecFechas "", "", mes, annoAnterior, True, True
mesAnterior = clFunc.FecQryFormat(clFunc.FecInicial, clFunc.FecFinal, True, True)
clFunc.QryAddWhere "v.Fecha", "(v.Fecha" & esteMes & " OR v.Fecha" & mesAnterior & ")", 0, 0, "AND", "??", False, True
q = clFunc.qrySelect("s.Nombre AS Sucursal, SUM(CASE WHEN v.Fecha" & esteMes & " THEN v.Valor ELSE 0 END) AS Actual, SUM(CASE WHEN v.Fecha" & mesAnterior & " THEN v.Valor ELSE 0 END) AS Anterior", "Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal", clFunc.FunWhere, "s.Nombre", "s.Nombre")
q
Set compara = CreateObject("ADODB.Recordset")
compara.Open q, base
Set comparativo = CreateObject("Brelmix.clGraph")
comparativo.IniciarGraficos compara, clFunc.FecFmtoMes & " de " & anno & " frente a " & annoAnterior, "", "Valores en pesos", "Sucursal", "Ventas", "BARRAS 3D", True
comparativo.RSetGraCompara "Sucursal", "Actual", "Anterior", anno, annoAnterior, False
