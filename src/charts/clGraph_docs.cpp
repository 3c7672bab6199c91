// The documentation of the members registered in clGraph_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "charts/charts_registration.hpp"

namespace brelmix {

std::string_view graphDocs() {
  return R"doc(
fails*: Reports with `MsgErrorModulo` (flags 17) and clears the failure; the grid keeps what was written.
## IniciarGraficos
Starts a chart: sets its titles and type, loads the chart window, and takes a read-only copy of the recordset to chart.
Then call one loader (RSetGra...), which fills the grid and draws; or, with manual, fill the grid with `LlenarGridMatriz` and call `DibujarGrafico`.
- recordset: An open ADODB.Recordset with the data (ignored with manual).
- titulo: The title; blank or omitted keeps `GraTitulo`.
- subTitulo: The subtitle; blank keeps `GraSubTitulo`.
- nota: The footnote; blank keeps `GraNota`.
- tituloX: The category axis title; blank keeps `GraTituloX`.
- tituloY: The value axis title; blank keeps `GraTituloY`.
- tipoGrafico: The chart type; blank keeps `GraTipoGrafico`.
  = table TipoGrafico
- verLeyenda: Whether to show the legend (False leaves `GraVerLeyenda` as it is).
- manual: Whether the host fills the grid itself (no recordset copy).
writes: The properties given, `GraIniciado`, `GraRsOpen`.
fails: Reports with `MsgErrorModulo` (label "iniciando", flags 17).
example: Set rs = CreateObject("ADODB.Recordset")
  rs.Open "SELECT Mes, Total FROM Ventas", "ventas.db"
  clGraph.IniciarGraficos rs, "Ventas 2024", "", "", "Mes", "Total", "BARRAS"
  clGraph.RSetGraTorta "Mes", "Total"
## GraVerLeyenda
Whether the chart shows its legend (False at start).
fails: None.
example: clGraph.GraVerLeyenda = True
## GraRsOpen
Whether a recordset copy is held and not yet charted (a loader consumes it).
fails: None.
example: If clGraph.GraRsOpen Then clGraph.RSetGraBarras "Zona", "Total", "Mes", False
## GraCargado
Whether a chart has been drawn.
fails: None.
example: ok = clGraph.GraCargado
## GraIniciado
Whether the chart window is loaded.
fails: None.
example: ok = clGraph.GraIniciado
## GraTipoGrafico
The chart type as text: a code or a kind's name: "BARRAS", "LINEAS 3D", "TORTA", "14"...
- valor: The chart type.
  = table TipoGrafico
fails: None when set; an unknown text is failure 5 when the chart is drawn.
example: clGraph.GraTipoGrafico = "LINEAS"
## GraTituloY
The value axis title.
fails: None.
example: clGraph.GraTituloY = "Pesos"
## GraTituloX
The category axis title.
fails: None.
example: clGraph.GraTituloX = "Mes"
## GraNota
The chart's footnote.
fails: None.
example: clGraph.GraNota = "Cifras en miles"
## GraTitulo
The chart's title.
fails: None.
example: clGraph.GraTitulo = "Ventas por zona"
## GraSubTitulo
The chart's subtitle.
fails: None.
example: clGraph.GraSubTitulo = "Año 2024"
## IniciaFrmGra
Loads the chart window (not shown), or unloads it.
- descargar: What to do.
  = False: load the window when it is not loaded
  = True: unload it
writes: `GraIniciado`.
fails: Reports with `MsgErrorModulo` (label "inicia gráfico", flags 17).
example: clGraph.IniciaFrmGra True
## DibujarGrafico
Draws the chart from the data grid (series from row 0, categories from column 0) with the titles, type and legend, formats the grid and shows the chart window.
- modal: Whether the call waits until the user closes the window.
- anchoColumna: The width of the value columns of the grid in twips; -1 gives 1400.
writes: `GraCargado`.
fails: Reports with `MsgErrorModulo` (label "DIBUJANDO GRAFICO", flags 17).
example: clGraph.DibujarGrafico False, -1
## FmtGridDatos
Formats the data grid: values as "###,##0.00", the label column 1300 twips wide.
- anchoColumna: The width of the value columns in twips; -1 gives 1400.
fails: No handler: a failure reaches the caller.
example: clGraph.FmtGridDatos -1
## SetDefaultGra
Empties the data grid to 2 × 2 and the chart to two zero points (only while the window is loaded).
fails: Reports with `MsgErrorModulo` (label "Set default", flags 17).
example: clGraph.SetDefaultGra
## LlenarGridMatriz
Writes one cell of the chart's data grid, growing it as needed: row 0 holds series names, column 0 category labels.
- fila: The row (0 for series names).
- columna: The column (0 for category labels).
- texto: The text; "NONE" writes the previous cell text again.
fails: Reports with `MsgErrorModulo` (label "CARGANDO DATOS DEL GRAFICO", flags 17).
example: clGraph.LlenarGridMatriz 1, 0, "Enero": clGraph.LlenarGridMatriz 1, 1, "1500"
## RSetGraComparaFil
Charts two values side by side per record (one row per record); the same as `RSetGraCompara` with its own failure label.
An empty recordset shows "Para Crear el gráfico se requiere por lo menos un Registro!" and draws nothing; a loader draws once per `IniciarGraficos`.
- campoEtiqueta: The field of the category labels.
- campoValor1: The field of the first value.
- campoValor2: The field of the second value.
- titulo1: The first series' name.
- titulo2: The second series' name.
- porcentaje: Whether values are multiplied by 100.
writes: `GraRsOpen` (False: the copy is consumed).
fails: Reports with `MsgErrorModulo` (label "Rset Compara Fil", flags 17); a missing field is such a failure.
example: clGraph.RSetGraComparaFil "Mes", "Presupuesto", "Real", "Presupuesto", "Real", False
## RSetGraCompara
Charts two values side by side per record (one row per record).
- campoEtiqueta: The field of the category labels.
- campoValor1: The field of the first value.
- campoValor2: The field of the second value.
- titulo1: The first series' name.
- titulo2: The second series' name.
- porcentaje: Whether values are multiplied by 100.
writes: `GraRsOpen` (False).
fails: Reports with `MsgErrorModulo` (label "Rset Compara", flags 17).
example: clGraph.RSetGraCompara "Mes", "Ventas2023", "Ventas2024", "2023", "2024", False
## RSetGraTorta
Charts one series (typically a pie): one row per run of equal labels; the last record of a run gives its value (values are not added).
- campoEtiqueta: The field of the category labels.
- campoValor: The field of the values.
- tipoGrafico: The chart type; blank or omitted keeps `GraTipoGrafico`.
  = table TipoGrafico
- tituloSerie: The series' name.
- porcentaje: Whether values are multiplied by 100.
writes: `GraTipoGrafico` (when given), `GraRsOpen` (False).
fails: Reports with `MsgErrorModulo` (label "Rset Graph torta", flags 17).
example: clGraph.RSetGraTorta "Zona", "Total", "TORTA", "Ventas", False
## RSetGraMeses
Charts monthly columns of each record: the fields "S" + the month's abbreviation (SENE, SFEB ... SDIC, SCIE for the closing period 13).
A period outside 1 to 13 names the field "SNONE", which is a failure.
- campoEtiqueta: The field of the row labels.
- porcentaje: Whether values are multiplied by 100.
- periodoInicial: The first month (1 to 13).
- periodoFinal: The last month.
writes: `GraRsOpen` (False).
fails: Reports with `MsgErrorModulo` (label "Rset Gra meses", flags 17).
example: clGraph.RSetGraMeses "Cuenta", False, 1, 12
## RSetGraBarras
Charts values by category and series: one row per run of equal labels (records of a label must be consecutive), one column per series name.
- campoEtiqueta: The field of the category labels.
- campoValor: The field of the values.
- campoSerie: The field of the series names (Null counts as "1").
- porcentaje: Whether values are multiplied by 100.
writes: `GraRsOpen` (False).
fails: Reports with `MsgErrorModulo` (label "Rset barras", flags 17).
example: clGraph.RSetGraBarras "Zona", "Total", "Mes", False
)doc";
}

}  // namespace brelmix
