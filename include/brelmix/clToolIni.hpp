#pragma once
// clToolIni: hands the host's parameters to the shared host settings object.
//
// Example:
//
//   brelmix::clToolIni ini;   // this thread's host settings, until ini is released
//   ini.Inicializar({{brelmix::Value(u"MotorBaseDatos"), brelmix::Value(int32_t{2})}});
//   brelmix::clFunc f;
//   f.FecMotorDb();   // 2
//   f.FecFmtSql();    // 1, the default
#include <cstdint>

#include "brelmix/Dictionary.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clToolIni : public Object {
 public:
  // Creates a new host settings object for this thread, replacing any existing one.
  clToolIni();
  // Releases the shared host settings object (even if another clToolIni is alive).
  ~clToolIni() override;
  clToolIni(const clToolIni&) = delete;
  clToolIni& operator=(const clToolIni&) = delete;

  // Each member is documented in docs/reference/clToolIni.md.
  void Inicializar(const Dictionary::Entries& parametros, const Value& valor1 = {}, const Value& valor2 = {},
                   const Value& valor3 = {});
  void SetArryParam(int16_t a, int16_t b);
};

}  // namespace brelmix
