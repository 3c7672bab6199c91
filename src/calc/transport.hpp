#pragma once
// The rules of invoicing, transport and fuel-station screens: freight, plates, weights,
// the reference number a document needs, the tax regime of natural persons, pump meter
// readings, volumes, the parent level of a PUC account and the document code lists. A
// check that fails yields the message the member shows (see validation/message.hpp);
// questions ("¿ Desea continuar ... ?") come with the Yes/No/Cancel flags.
#include <cstdint>
#include <optional>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"

namespace brelmix::calc {

// A box the member shows: prompt, flags and title.
struct Aviso {
  String prompt;
  int32_t flags;
  String title;
};
using Hallazgo = std::optional<Aviso>;

// The question the user may answer Yes to, or the plain warning.
Aviso avisoOPregunta(String prompt, bool ofrecerContinuar, StringView tituloPregunta, StringView tituloAviso);

Hallazgo FletesOk(bool requerido, Currency flete, StringView destino, bool ofrecerContinuar);
double PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea);
Hallazgo ValidaPesoTon(double peso, StringView unidad);
// Three characters that are not digits, then three digits (blanks count as not digits).
Hallazgo PlacaVehOk(StringView placa);
Hallazgo PlacaRemqOk(StringView placa, bool ofrecerContinuar);
// Always a message: which number the document code requires.
Aviso RequierePedido(StringView codigo, bool ofrecerContinuar);
double GalonesSurtidor(double inicial, double final, double capacidad);
// 0 when the volume overflows.
double VolRectangulo(double largo, double ancho, double alto);
double VolCilindro(double diametro, double alto);
Hallazgo ValidaRegimen(StringView regimen, StringView tipoPersona);
int16_t NivelCuentaPuc(StringView cuenta);

inline constexpr char16_t kTipoDocNoInvent[] = u"'ODC','PED','REM','COT','GUI','ODS','OCC'";
inline constexpr char16_t kTipoDocFco[] = u"'FCO','FO1','FO2','FO3','FO4','FO5'";
inline constexpr char16_t kTipoDocDfo[] = u"'DFO','DO1','DO2','DO3','DO4','DO5'";
inline constexpr char16_t kTipoDocFcr[] = u"'FCR','FC1','FC2','FC3','FC4','FC5'";
inline constexpr char16_t kTipoDocDfc[] = u"'DFC','DF1','DF2','DF3','DF4','DF5'";

}  // namespace brelmix::calc
