#pragma once
// clBarPgs: drives the progress window of a long task (a title, a message line, a main bar
// with its record counter and percentage, a sub-bar and a looping animation clip).
//
// Example:
//
//   brelmix::clBarPgs bar;
//   bar.IniciarBar(u"Importando", 200);
//   for (int i = 0; i < 50; ++i) bar.Incrementar();
//   bar.BarRegActual();     // 50
//   bar.BarValor();         // 25: the percentage
//   bar.FinalizarBar(true); // closes and unloads the window
#include <cstdint>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class ProgressWindow;

class BRELMIX_API clBarPgs : public Object {
 public:
  // Sets the module label to "Barra de Progreso".
  clBarPgs();
  // Clears the module label and closes and unloads the window.
  ~clBarPgs() override;
  clBarPgs(const clBarPgs&) = delete;
  clBarPgs& operator=(const clBarPgs&) = delete;

  // Each member is documented in docs/reference/clBarPgs.md.
  void IniciarBar(const String& titulo = u"", int32_t totalRegistros = -1, bool mostrarContadores = true,
                  bool animar = false, const String& archivoAni = u"", double top = -1, double left = -1);
  void Incrementar();
  void FinalizarBar(bool descargar);
  void SetPosition(double top, double left);
  void IniFinAnima(const String& archivoAni = u"", bool detener = false);
  void SubBarIniciar(int32_t total);
  void SubBarIncre();
  void SubBarFinalizar();

  String SetMensaje() const;
  void SetMensaje(const String& valor);
  String BarTitulo() const;
  void BarTitulo(const String& valor);
  int32_t BarTotRegistros() const;
  void BarTotRegistros(int32_t valor);
  int32_t BarRegActual() const;
  void BarRegActual(int32_t valor);
  int32_t BarValor() const;
  void BarValor(int32_t valor);
  String BarArchivoAni() const;
  void BarArchivoAni(const String& valor);
  bool BarCargado() const;
  int32_t SubBarTotal() const;
  void SubBarTotal(int32_t valor);
  int32_t SubBarRegistro() const;
  void SubBarRegistro(int32_t valor);
  int32_t SubBarValue() const;
  void SubBarValue(int32_t valor);

 private:
  void showCounters();

  String mensaje_;
  String titulo_;
  int32_t totRegistros_ = 0;
  int32_t regActual_ = 0;
  int32_t valor_ = 0;
  String archivoAni_;
  bool cargado_ = false;
  int32_t subTotal_ = 0;
  int32_t subRegistro_ = 0;
  int32_t subValor_ = 0;
  std::unique_ptr<ProgressWindow> frm_;
};

}  // namespace brelmix
