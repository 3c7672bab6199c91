#include "calc/transport.hpp"

#include <cmath>

#include "calc/money.hpp"
#include "frame/box_flags.hpp"
#include "runtime/text_rules.hpp"
#include "validation/message.hpp"

namespace brelmix::calc {

namespace {

constexpr char16_t kCrLf[] = u"\r\n";
constexpr char16_t kContinuar[] = u"¿ Desea continuar de todas maneras ?";

Aviso aviso(String prompt, StringView title) { return {std::move(prompt), detail::kBoxWarning, String(title)}; }

}  // namespace

Aviso avisoOPregunta(String prompt, bool ofrecerContinuar, StringView tituloPregunta, StringView tituloAviso) {
  if (!ofrecerContinuar) return aviso(std::move(prompt), tituloAviso);
  prompt += kCrLf;
  prompt += kContinuar;
  return {std::move(prompt), detail::kBoxWarningYesNoCancel, String(tituloPregunta)};
}

Hallazgo FletesOk(bool requerido, Currency flete, StringView destino, bool ofrecerContinuar) {
  if (!requerido || flete > Currency(0)) return std::nullopt;
  String prompt = u"Falta incluir el valor del flete en la factura \r\n para ";
  prompt += destino;
  if (ofrecerContinuar) {
    // This question keeps the blank before it.
    prompt += u"\r\n ";
    prompt += kContinuar;
    return Aviso{std::move(prompt), detail::kBoxWarningYesNoCancel, u"Verificación de fletes"};
  }
  return aviso(std::move(prompt), u"Verificación de fletes");
}

double PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea) {
  if (cantidadTotal > Currency(0) && cantidadLinea > Currency(0))
    return roundTo(cantidadLinea.toDouble() * pesoTotal / cantidadTotal.toDouble(), 3);
  return pesoTotal;
}

Hallazgo ValidaPesoTon(double peso, StringView unidad) {
  if (rt::InStr(unidad, u"TONELADA") > 0 && peso > 100)
    return aviso(u"El valor está fuera del rango para la capacidad de peso en toneladas", u"Valor Incorrecto");
  return std::nullopt;
}

Hallazgo PlacaVehOk(StringView placa) {
  bool bien = placa.size() == 6;
  for (size_t i = 0; bien && i < 6; ++i) bien = rt::IsDigit(placa[i]) == (i >= 3);
  if (bien) return std::nullopt;
  return aviso(u"La placa o matrícula del vehículo '" + rt::UCase(placa) + u"' es incorrecta !\r\n" +
                   u"Se requiere un valor de 3 caracteres y 3 dígitos. (Formato válido: XXX000) ",
               validation::kTitleValidation);
}

Hallazgo PlacaRemqOk(StringView placa, bool ofrecerContinuar) {
  if (!placa.empty() && (placa[0] == u'R' || placa[0] == u'r')) return std::nullopt;
  String prompt = u"Formato de placa de Trailer/Semiremolque '" + String(placa) +
                  u"' incorrecto !\r\nEl valor debe comenzar con la letra R";
  return avisoOPregunta(std::move(prompt), ofrecerContinuar, validation::kTitleValidation,
                        validation::kTitleValidation);
}

Aviso RequierePedido(StringView codigo, bool ofrecerContinuar) {
  const String c = rt::Trim(codigo);
  String p;
  if (c == u"ODC")
    p = u"El número de orden de compra es requerido en este documento !";
  else if (c == u"PED" || c == u"PDT")
    p = u"El número de pedido es requerido en este documento !";
  else if (c == u"GUI")
    p = u"El número de Guía es requerido en este documento !";
  else if (c == u"OCC" || c == u"OCT")
    p = u"El número de Orden de cargue es requerido en este documento !";
  else if (c == u"REM")
    p = u"El número de Remisión es requerido en este documento !";
  else if (c == u"REQ")
    p = u"El número de Requisición es obligatorio en este documento !";
  else if (c == u"CTT")
    p = u"El número de cotización es obligatorio en este documento !";
  else
    p = u"El número de orden es requerido !";
  return avisoOPregunta(std::move(p), ofrecerContinuar, u"Validación de número de Orden", validation::kTitleValidation);
}

double GalonesSurtidor(double inicial, double final, double capacidad) {
  if (inicial <= final) return final - inicial;
  if (capacidad > 0 && inicial <= capacidad) {
    double umbral;
    if (capacidad <= 100)
      umbral = capacidad;
    else if (capacidad <= 999)
      umbral = capacidad - 100;
    else if (capacidad >= 1000 && capacidad <= 9999)
      umbral = capacidad - 900;
    else if (capacidad >= 10000 && capacidad <= 99999)
      umbral = capacidad - 5000;
    else if (capacidad >= 100000 && capacidad <= 1000000)
      umbral = capacidad - 10000;
    else
      umbral = capacidad - 20000;
    if (inicial >= umbral) return (capacidad - inicial + 1) + final;
  }
  return final - inicial;
}

double VolRectangulo(double largo, double ancho, double alto) {
  const double v = largo * ancho * alto;
  return std::isfinite(v) ? v : 0;
}

double VolCilindro(double diametro, double alto) {
  constexpr double kPi = 3.14159265358979;
  const double v = kPi * (diametro / 2) * (diametro / 2) * alto;
  return std::isfinite(v) ? v : 0;
}

Hallazgo ValidaRegimen(StringView regimen, StringView tipoPersona) {
  if (rt::Trim(tipoPersona) == u"N" && rt::Trim(regimen) == u"0003")
    return aviso(u"Las personas naturales no se pueden clasificar en el régimen GRAN CONTRIBUYENTE !",
                 validation::kTitleValidationLower);
  return std::nullopt;
}

int16_t NivelCuentaPuc(StringView cuenta) {
  switch (rt::Trim(cuenta).size()) {
    case 2: return 1;
    case 4: return 2;
    case 6: return 4;
    case 9: return 6;
    case 12: return 9;
    case 13:
    case 14:
    case 15:
    case 16: return 12;
    default: return 0;
  }
}

}  // namespace brelmix::calc
