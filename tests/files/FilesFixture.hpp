#pragma once
// The platform doubles of every test plus a temporary drive C: for the files the test
// reads and writes.
#include "brelmix/Error.hpp"
#include "tests/support/Platform.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {

class FilesTest : public PlatformTest {
 protected:
  // The report MsgErrorModulo shows for a failure: its number, the member's label and
  // the module label in force.
  static String Report(int32_t numero, StringView etiqueta, StringView modulo) {
    return Report(numero, classicDescription(numero), etiqueta, modulo);
  }
  static String Report(int32_t numero, StringView descripcion, StringView etiqueta, StringView modulo) {
    String s = u"Se ha producido un error en el módulo Tarvik - Tools \r\n[ " + fromUtf8(std::to_string(numero)) +
               u"  " + String(descripcion) + u" ]\r\n Origen (Programa,Módulo o Control) : Brelmix " + String(etiqueta);
    if (!modulo.empty()) s += u" Módulo: " + String(modulo);
    return s;
  }

  TempDrive drive;
};

}  // namespace brelmix::test
