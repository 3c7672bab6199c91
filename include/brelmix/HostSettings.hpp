#pragma once
// The host settings object: the companion object that keeps the host's named parameters
// and supplies the database engine and SQL date-format codes that seed every clFunc.
//
// Example:
//
//   brelmix::clToolIni ini;   // creates this thread's ParametrosHost
//   ini.Inicializar({{brelmix::Value(u"MotorBaseDatos"), brelmix::Value(int32_t{2})}});
//   std::shared_ptr<brelmix::HostSettings> settings = brelmix::threadHostSettings();
//   settings->MotorBaseDatos();    // 2
//   settings->FormatoFechaSql();   // 1, the default
//   std::dynamic_pointer_cast<brelmix::ParametrosHost>(settings)->Parametro(u"motorbasedatos");  // u"2"
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API HostSettings : public Object {
 public:
  // Stores one named host parameter; primero is true only for the first pair of a batch.
  virtual void AgregarParametro(const String& clave, const String& valor, bool primero) = 0;
  // Receives the three values given to clToolIni.Inicializar, unchanged.
  virtual void IniciarParametros(const Value& valor1, const Value& valor2, const Value& valor3) = 0;
  virtual int32_t MotorBaseDatos() const = 0;
  virtual int32_t FormatoFechaSql() const = 0;
  virtual void FijarArryParam(int16_t a, int16_t b) = 0;
};

// The library's own host settings object.
//
// - A batch of parameters (primero true on its first pair) replaces the previous batch.
// - The engine code is the parameter "MotorBaseDatos" and the SQL date-format code the
//   parameter "FormatoFechaSql" (names compared without regard to case, values read as
//   whole numbers); a parameter that is missing or not a whole number leaves the code at
//   its default: engine 1 (desktop engine), date format 1 ('yyyymmdd' server literals).
// - The three IniciarParametros values and the two FijarArryParam numbers are kept as
//   given and can be read back; nothing in the library interprets them.
class BRELMIX_API ParametrosHost : public HostSettings {
 public:
  static constexpr int32_t kDefaultMotor = 1;
  static constexpr int32_t kDefaultFormatoFecha = 1;

  void AgregarParametro(const String& clave, const String& valor, bool primero) override;
  void IniciarParametros(const Value& valor1, const Value& valor2, const Value& valor3) override;
  int32_t MotorBaseDatos() const override;
  int32_t FormatoFechaSql() const override;
  void FijarArryParam(int16_t a, int16_t b) override;

  // Read back what the host handed over. Parametro gives "" for an unknown name.
  const std::vector<std::pair<String, String>>& Parametros() const { return parametros_; }
  String Parametro(StringView clave) const;
  const Value& Valor(int index) const;  // 1..3
  std::pair<int16_t, int16_t> ArryParam() const { return arryParam_; }

 private:
  std::vector<std::pair<String, String>> parametros_;
  Value valores_[3];
  std::pair<int16_t, int16_t> arryParam_{0, 0};
};

// This thread's host settings object: the one a clToolIni created (or one installed here),
// or nullptr when the thread has none. Module state is per thread, and so is this object.
BRELMIX_API std::shared_ptr<HostSettings> threadHostSettings();
// Makes `settings` this thread's host settings object, as creating a clToolIni does with a
// new ParametrosHost; nullptr leaves the thread without one, as releasing a clToolIni does.
BRELMIX_API void setThreadHostSettings(std::shared_ptr<HostSettings> settings);

// Makes the calling thread the one that new threads take their host settings from: from
// then on, a thread that uses the library for the first time starts with its own copy of
// the ParametrosHost this thread holds at that moment (parameters, the three values and
// the two numbers), and without one when this thread holds none (or a host's own kind of
// settings object, which cannot be copied). Threads that have already used the library
// keep what they have; what a thread does with its copy (Inicializar, releasing a
// clToolIni) touches no other thread. `share` false ends it: new threads start without
// host settings, as they do by default. It also ends when the sharing thread ends.
BRELMIX_API void shareHostSettingsWithNewThreads(bool share = true);

}  // namespace brelmix
