#include "calc/document_tables.hpp"

#include "runtime/text_rules.hpp"

namespace brelmix::calc {

namespace {

// Each group: the codes stored in one table, the number field and the type field. The
// type field is "TipDoc" except for returns ("TipDev") and authorizations ("TipAut");
// every return table numbers its documents in "Devolucion". Families share their parent's
// number field: invoices "Factura", receipts "Recibo", notes "NumNota", loading orders
// "OCargue", legal cases "CasoID", accrual documents "Documento". "OCT", the loading
// order of the transport module, is kept with its orders ("PDT", "CTT").
struct Group {
  StringView codigos;  // three-letter codes, separated by commas
  DocTable tabla;
};

constexpr StringView kTipDoc = u"TipDoc";
constexpr StringView kTipDev = u"TipDev";
constexpr StringView kDevolucion = u"Devolucion";

const Group kGroups[] = {
    {u"ENT,COM", {u"Trn_Entradas", u"Entrada", kTipDoc}},
    {u"DVE,DEI", {u"Trn_DevEnt", kDevolucion, kTipDev}},
    {u"ODC", {u"Trn_OCompra", u"OCompra", kTipDoc}},
    {u"COT", {u"Trn_Cotizacion", u"Cotizacion", kTipDoc}},
    {u"PED", {u"Trn_Opedido", u"Pedido", kTipDoc}},
    {u"REM", {u"Trn_Remision", u"Remision", kTipDoc}},
    {u"AJF,AJS", {u"Trn_AjuInv", u"Ajuste", kTipDoc}},
    {u"SAL,SAI", {u"Trn_Salidas", u"Salida", kTipDoc}},
    {u"DVS,DSI", {u"Trn_DevSal", kDevolucion, kTipDev}},
    {u"NPR", {u"Trn_NotaProd", u"NumNota", kTipDoc}},
    {u"DVN", {u"Trn_DevNpr", kDevolucion, kTipDev}},
    {u"NTS", {u"Trn_Traslados", u"Traslado", kTipDoc}},
    {u"AUT", {u"Trn_Autoriza", u"Autoriza", u"TipAut"}},
    {u"OCC", {u"Trn_OComb", u"OCargue", kTipDoc}},
    {u"GUI", {u"Trn_Guia", u"Guia", kTipDoc}},
    {u"FCR,FC1,FC2,FC3,FC4,FC5", {u"Trn_Facturas", u"Factura", kTipDoc}},
    {u"DFC,DF1,DF2,DF3,DF4,DF5", {u"Trn_DevFcr", kDevolucion, kTipDev}},
    {u"FCO,FO1,FO2,FO3,FO4,FO5", {u"Trn_Factcon", u"Factura", kTipDoc}},
    {u"DFO,DO1,DO2,DO3,DO4,DO5", {u"Trn_DevFco", kDevolucion, kTipDev}},
    {u"CHE", {u"Trn_RecCheques", u"Recibo", kTipDoc}},
    {u"REC", {u"Trn_Recibos", u"Recibo", kTipDoc}},
    {u"ODB", {u"Trn_DevRec", kDevolucion, kTipDev}},
    {u"NDB,NCR", {u"Trn_Notas", u"NumNota", kTipDoc}},
    {u"CNS", {u"Trn_Consigna", u"Consignacion", kTipDoc}},
    {u"DVC", {u"Trn_DevCns", kDevolucion, kTipDev}},
    {u"RCO,EGO", {u"Trn_CompCaja", u"Recibo", kTipDoc}},
    {u"DRC,DEC", {u"Trn_DevCaj", kDevolucion, kTipDev}},
    {u"PLA", {u"Trn_EdsCortes", u"Planilla", kTipDoc}},
    {u"DVP", {u"Trn_DevPla", kDevolucion, kTipDev}},
    {u"PAS", {u"Trn_EdsCalibra", u"nNota", kTipDoc}},
    {u"DNP", {u"Trn_DevPas", kDevolucion, kTipDev}},
    {u"FIS", {u"Trn_InvFisico", u"nInventario", kTipDoc}},
    {u"REQ", {u"Trn_Requisicion", u"Requisicion", kTipDoc}},
    {u"APR,APT", {u"Trn_Aprobacion", u"Aprobacion", kTipDoc}},
    {u"ADM,OTR", {u"Trn_Causacion", u"Documento", kTipDoc}},
    {u"CAR", {u"Trn_Despachos", u"Cartulina", kTipDoc}},
    {u"SIN", {u"Trn_JurCasos", u"CasoID", kTipDoc}},
    {u"CIV,IVG", {u"Trn_JurInvestiga", u"CasoID", kTipDoc}},
    {u"PRE", {u"Trn_Prestamos", u"PrestamoID", kTipDoc}},
    {u"DPR", {u"Trn_DevPrestamos", kDevolucion, kTipDev}},
    {u"DVO", {u"Trn_DevCausacion", kDevolucion, kTipDev}},
    {u"NC1,ND1", {u"Trn_NotasBuses", u"NumNota", kTipDoc}},
    {u"RC1", {u"Trn_RecBuses", u"Recibo", kTipDoc}},
    {u"OD1", {u"Trn_DevRecBuses", kDevolucion, kTipDev}},
    {u"VAL", {u"Trn_RadicaVales", u"nRadica", kTipDoc}},
    {u"DRV", {u"Trn_DevVal", kDevolucion, kTipDev}},
    {u"FVC", {u"Trn_CausaVales", u"Documento", kTipDoc}},
    {u"DFV", {u"Trn_DevFvc", kDevolucion, kTipDev}},
    {u"PDT,CTT,OCT", {u"Trn_TraPedido", u"Pedido", kTipDoc}},
    {u"RMT", {u"Trn_TraRemesa", u"NumOrden", kTipDoc}},
    {u"ANT", {u"Trn_TraAnticipos", u"Anticipo", kTipDoc}},
    {u"DVA", {u"Trn_TraDevAnt", kDevolucion, kTipDev}},
    {u"MUC", {u"Trn_TraManifiesto", u"Manifiesto", kTipDoc}},
    {u"PR1", {u"Trn_FinPrestamo", u"IdPrestamo", kTipDoc}},
    {u"DP1", {u"Trn_FinDevPre", kDevolucion, kTipDev}},
    {u"RC2", {u"Trn_FinRecibos", u"Recibo", kTipDoc}},
    {u"OD2", {u"Trn_FinDevRec", kDevolucion, kTipDev}},
    {u"ND2,NC2", {u"Trn_FinNotas", u"NumNota", kTipDoc}},
    {u"DIS", {u"Trn_Disciplinario", u"Numero", kTipDoc}},
};

}  // namespace

std::optional<DocTable> DocumentTable(StringView codigo) {
  const String c = rt::UCase(rt::Trim(codigo));
  for (const Group& g : kGroups)
    for (size_t i = 0; i + 3 <= g.codigos.size(); i += 4)
      if (g.codigos.substr(i, 3) == c) return g.tabla;
  return std::nullopt;
}

}  // namespace brelmix::calc
