/*
 * Builds the runtime's error values: an error number, a description and a source. When no
 * description is given, the error falls back to a fixed Spanish message for its classic number.
 * The number and the description are also joined into the UTF-8 text kept in what_. detail()
 * returns the explicit detail_ when it is set; otherwise it builds a line from the recorded call
 * failure in call_. raise throws an Error built from a number and an optional description.
 */
#include "brelmix/Error.hpp"

#include <string>
#include <utility>

namespace brelmix {

// Any number not listed, including 0 and negative numbers, gets the generic message for errors
// defined by the application or an object.
String classicDescription(int32_t number) {
  switch (number) {
    case 3: return u"Return sin GoSub";
    case 5: return u"Llamada a procedimiento o argumento no válidos";
    case 6: return u"Desbordamiento";
    case 7: return u"Memoria insuficiente";
    case 9: return u"Subíndice fuera del intervalo";
    case 11: return u"División por cero";
    case 13: return u"No coinciden los tipos";
    case 28: return u"Espacio de pila insuficiente";
    case 35: return u"Sub o Function no definida";
    case 52: return u"Nombre o número de archivo incorrecto";
    case 53: return u"No se ha encontrado el archivo";
    case 54: return u"Modo de archivo incorrecto";
    case 55: return u"El archivo ya está abierto";
    case 57: return u"Error de E/S en el dispositivo";
    case 58: return u"El archivo ya existe";
    case 61: return u"Disco lleno";
    case 62: return u"La entrada se ha pasado del final del archivo";
    case 67: return u"Demasiados archivos";
    case 68: return u"Dispositivo no disponible";
    case 70: return u"Permiso denegado";
    case 71: return u"El disco no está listo";
    case 75: return u"Error de acceso a la ruta o el archivo";
    case 76: return u"No se ha encontrado la ruta de acceso";
    case 91: return u"Variable de objeto o bloque With no establecido";
    case 94: return u"Uso no válido de Null";
    case 381: return u"Índice de matriz de propiedades no válido";
    case 424: return u"Se requiere un objeto";
    case 429: return u"El componente ActiveX no puede crear el objeto";
    case 438: return u"El objeto no admite esta propiedad o método";
    case 449: return u"El argumento no es opcional";
    case 450: return u"Número de argumentos incorrecto o asignación de propiedad no válida";
    case 457: return u"Esta clave ya está asociada a un elemento de esta colección";
    case 481: return u"Imagen no válida";
    default: return u"Error definido por la aplicación o el objeto";
  }
}

// An empty description is replaced by the classic one, so Error(11) carries the message listed for
// 11.
Error::Error(int32_t number, String description, String source)
    : number_(number),
      description_(description.empty() ? classicDescription(number) : std::move(description)),
      source_(std::move(source)) {
  // The number in decimal, one blank, then the description converted to UTF-8.
  what_ = std::to_string(number_) + " " + toUtf8(description_);
}

namespace {

String countText(size_t n) { return fromUtf8(std::to_string(n)); }

// "clFunc.ValueToDouble", or the member alone when the class is not known.
String memberText(const CallFailure& c) { return c.className.empty() ? c.member : c.className + u"." + c.member; }

}  // namespace

// A set detail_ always wins. Fault::None, like a fault with no case here, ends with the empty
// text.
String Error::detail() const {
  if (!detail_.empty()) return detail_;
  const CallFailure& c = call_;
  switch (c.fault) {
    case CallFailure::Fault::None: break;
    case CallFailure::Fault::NoMember: return u"no member " + memberText(c);
    case CallFailure::Fault::NoMemberToAssign: return u"no member " + memberText(c) + u" to assign";
    // With least 1, most 2 and given 3 for member "Mid" of an unnamed class, the text is "Mid
    // takes 1 to 2 arguments, 3 given". The singular is used only when most is 1.
    case CallFailure::Fault::ArgumentCount: {
      String expected = countText(c.least);
      if (c.most != c.least) expected += u" to " + countText(c.most);
      return memberText(c) + u" takes " + expected + (c.most == 1 ? u" argument, " : u" arguments, ") +
             countText(c.given) + u" given";
    }
    // With argument 2, argument name "start" and member Mid of class clFunc, the text is "argument
    // 2 (start) of clFunc.Mid".
    case CallFailure::Fault::Argument: {
      String out = u"argument " + countText(c.argument);
      if (!c.argumentName.empty()) out += u" (" + c.argumentName + u")";
      if (!c.member.empty()) out += u" of " + memberText(c);
      return out;
    }
    case CallFailure::Fault::OutOfMemory: return u"in " + memberText(c);
  }
  return {};
}

void raise(int32_t number) { throw Error(number); }
void raise(int32_t number, String description) { throw Error(number, std::move(description)); }

}  // namespace brelmix
