// The documentation of the members registered in clToolIni_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "frame/frame_registration.hpp"

namespace brelmix {

std::string_view toolIniDocs() {
  return R"doc(
## Inicializar
Hands the host's named parameters to the shared host settings object.
Creates the host settings object when none exists, passes the three values on to it unchanged, then each key/item pair of the dictionary as text in insertion order. A clToolIni must be alive when a clFunc is created: the clFunc reads the engine (`MotorBaseDatos`) and SQL date style (`FormatoFechaSql`) from the settings at creation.
- parametros: A Scripting.Dictionary of named parameters (key and item are converted to text), e.g. MotorBaseDatos = 2.
  = MotorBaseDatos: the database engine code (table Motor)
  = FormatoFechaSql: the SQL date-literal style (table EstiloFechaSql)
- valor1: Passed on unchanged to the settings object.
- valor2: Passed on unchanged.
- valor3: Passed on unchanged.
fails: Reports with `MsgErrorModulo` (label "Iniciando varibales Publicas Tool.Ini", flags 17) and returns; pairs already passed stay passed.
example: Set d = CreateObject("Scripting.Dictionary")
  d.Add "MotorBaseDatos", 2
  clToolIni.Inicializar d
## SetArryParam
Passes two numbers to the host settings object (its `FijarArryParam`).
- a: The first number.
- b: The second number.
fails: Ignores any failure silently.
example: clToolIni.SetArryParam 10, 20
)doc";
}

}  // namespace brelmix
