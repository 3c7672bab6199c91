// clBarPgs: the progress window's controller. Every member works on the window only while
// it is loaded; the lets of the plain counters store without touching it.
#include "brelmix/clBarPgs.hpp"

#include "brelmix/Displays.hpp"
#include "brelmix/Error.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"
#include "windows/disk_paths.hpp"
#include "windows/percentage.hpp"

namespace brelmix {

namespace {

using Label = ProgressWindow::Label;
using Bar = ProgressWindow::Bar;

// Window heights with and without the animation player below the bars.
constexpr int32_t kHeightWithClip = 2760;
// IniFinAnima's last step picks one of these from clipVisible() after the clip is opened or
// closed, so the height follows whether the clip ended up shown, not which way detener was set.
constexpr int32_t kHeightWithoutClip = 1760;

String text(int64_t n) { return rt::IntegerToText(n); }

// Resets a bar to 0 within 0..100.
void resetBar(ProgressWindow& w, Bar bar) {
  // Serves IniciarBar for the main bar and SubBarIniciar for the sub-bar; FinalizarBar and
  // SubBarFinalizar later set 100, the top of this range, to show a full bar.
  w.setBarMaximum(bar, 100);
  w.setBarMinimum(bar, 0);
  w.setBarValue(bar, 0);
}

}  // namespace

// gNomModulo is shared module state. clMssge's constructor writes the same field, so the
// controller constructed last names the module, and either destructor clears it.
clBarPgs::clBarPgs() { detail::mdTool().gNomModulo = u"Barra de Progreso"; }

// FinalizarBar reports its own failures, so it may stop before its own reset; frm_.reset() then
// still releases the window object.
clBarPgs::~clBarPgs() {
  detail::mdTool().gNomModulo.clear();
  try {
    FinalizarBar(true);
  } catch (...) {
    // a release never fails
  }
  frm_.reset();
}

void clBarPgs::IniciarBar(const String& titulo, int32_t totalRegistros, bool mostrarContadores, bool animar,
                          const String& archivoAni, double top, double left) {
  // Each lambda is one step run in order under this label with Retry/Cancel flags. The first step
  // only stores arguments, so the title, total and clip file are updated even when the window
  // cannot be made.
  detail::runSteps(u"Inicia Prgs Bar", detail::kBoxRetryCancel,
                   {[&] {
                      if (!rt::IsBlank(titulo)) titulo_ = titulo;
                      // An omitted totalRegistros arrives as -1 (kNotGiven), and a blank title or
                      // clip file also keeps the stored value; the counters below are zeroed on
                      // every call, reused window or not.
                      if (totalRegistros != windows::kNotGiven) totRegistros_ = totalRegistros;
                      if (!rt::IsBlank(archivoAni)) archivoAni_ = archivoAni;
                      regActual_ = 0;
                      valor_ = 0;
                    },
                    [&] {
                      // After FinalizarBar(false) the window is only hidden and cargado_ stays
                      // true, so this call reuses it instead of loading another.
                      if (cargado_) return;  // a loaded (possibly hidden) window is reused
                      std::unique_ptr<ProgressWindow> frm = platform::displays().newProgressWindow();
                      // The window is loaded before it goes into frm_ and before cargado_ is set.
                      // A failing load therefore leaves both unchanged, and a Retry of this step
                      // starts with a fresh window.
                      frm->load();
                      frm_ = std::move(frm);
                      cargado_ = true;
                    },
                    [&] {
                      frm_->setLabel(Label::Title, titulo_ + u" ...");
                      frm_->setLabel(Label::Message, u"Procesando...");
                    },
                    [&] { resetBar(*frm_, Bar::Main); },
                    [&] {
                      frm_->setLabel(Label::Percent, mostrarContadores ? u"0%" : u"");
                      // A total of 300 gives 'Registro 0 de 300'. With counters off, both labels
                      // are blanked and the step after show hides the bar.
                      frm_->setLabel(Label::Records, mostrarContadores ? u"Registro 0 de " + text(totRegistros_) : u"");
                    },
                    [&] { frm_->show(); }, [&] { frm_->setBarVisible(Bar::Main, mostrarContadores); },
                    [&] {
                      frm_->repaint(Label::Title);
                      frm_->repaint(Label::Message);
                    },
                    [&] {
                      // Passing '' uses archivoAni_, which the first step already set from this
                      // call's archivoAni. The position is set last, after show, and an edge of -1
                      // stays where it is.
                      if (animar) IniFinAnima(u"", false);
                    },
                    [&] { SetPosition(top, left); }});
}

// Shared by Incrementar and BarValor; regActual_ 3, totRegistros_ 300 and valor_ 1 give '1%' and
// 'Registro: 3 de 300'.
void clBarPgs::showCounters() {
  frm_->setLabel(Label::Percent, text(valor_) + u"%");
  frm_->setLabel(Label::Records, u"Registro: " + text(regActual_) + u" de " + text(totRegistros_));
}

void clBarPgs::Incrementar() {
  try {
    if (!cargado_) return;
    // At INT32_MAX the increment would overflow, so errOverflow is raised first and reported
    // below, leaving regActual_ at its maximum.
    if (regActual_ == INT32_MAX) raise(errOverflow);
    ++regActual_;
    valor_ = windows::PercentFromCounters(regActual_, totRegistros_);
    windows::ShowOnBar(*frm_, Bar::Main, valor_);
    showCounters();
  } catch (...) {
    // valor_ is the percentage as it stood at the failure, which is the previous one if the
    // failure came before it was recomputed.
    detail::reportCurrent(u"Pbar Value:" + text(valor_), detail::kBoxReport);
  }
}

void clBarPgs::BarValor(int32_t valor) {
  try {
    if (!cargado_) return;
    // -1 recomputes from the counters; any other value is stored and shown as given, with no range
    // check here.
    valor_ = valor == windows::kNotGiven ? windows::PercentFromCounters(regActual_, totRegistros_) : valor;
    windows::ShowOnBar(*frm_, Bar::Main, valor_);
    showCounters();
  } catch (...) {
    detail::reportCurrent(u"Bar Valor:" + text(valor_), detail::kBoxReport);
  }
}

void clBarPgs::SubBarIniciar(int32_t total) {
  detail::runSteps(u"Inicia Sub-Barra", detail::kBoxRetryCancel,
                   {[&] {
                      // The total is stored even without a window; the counters are zeroed and the
                      // sub-bar is shown only when one is loaded.
                      if (total != windows::kNotGiven) subTotal_ = total;
                    },
                    [&] {
                      if (!cargado_) return;
                      subRegistro_ = 0;
                      subValor_ = 0;
                      resetBar(*frm_, Bar::Sub);
                      frm_->setBarVisible(Bar::Sub, true);
                    }});
}

void clBarPgs::SubBarIncre() {
  try {
    if (!cargado_) return;
    // Same overflow guard as Incrementar; the sub-bar has no counter labels, so only the bar
    // moves.
    if (subRegistro_ == INT32_MAX) raise(errOverflow);
    ++subRegistro_;
    subValor_ = windows::PercentFromCounters(subRegistro_, subTotal_);
    windows::ShowOnBar(*frm_, Bar::Sub, subValor_);
  } catch (...) {
    detail::reportCurrent(u"Sub-bar Value:" + text(subValor_), detail::kBoxReport);
  }
}

void clBarPgs::SubBarValue(int32_t valor) {
  try {
    if (!cargado_) return;
    subValor_ = valor == windows::kNotGiven ? windows::PercentFromCounters(subRegistro_, subTotal_) : valor;
    windows::ShowOnBar(*frm_, Bar::Sub, subValor_);
  } catch (...) {
    detail::reportCurrent(u"SubBar Valor:" + text(subValor_), detail::kBoxReport);
  }
}

void clBarPgs::SubBarFinalizar() {
  detail::runSteps(u"Finalizar Sub-Barra", detail::kBoxRetryCancel,
                   {[&] {
                      if (cargado_ && frm_->barVisible(Bar::Sub)) frm_->setBarValue(Bar::Sub, 100);
                    },
                    [&] {
                      if (cargado_) frm_->setBarVisible(Bar::Sub, false);
                    }});
}

void clBarPgs::IniFinAnima(const String& archivoAni, bool detener) {
  // Steps two and three read this copy, taken in step one, rather than cargado_.
  bool cargado = false;
  detail::runSteps(u"Inicia Animación", detail::kBoxRetryCancel,
                   {[&] {
                      if (!rt::IsBlank(archivoAni)) archivoAni_ = archivoAni;
                      cargado = cargado_;
                    },
                    [&] {
                      if (!cargado) return;
                      if (detener) {
                        frm_->closeClip();
                        frm_->setClipVisible(false);
                      } else if (!rt::IsBlank(archivoAni_) && windows::IsOrdinaryFile(archivoAni_)) {
                        frm_->openClip(windows::NativePath(archivoAni_));
                        frm_->playClip();
                        frm_->setClipVisible(true);
                      } else {
                        frm_->setClipVisible(false);
                      }
                    },
                    [&] {
                      if (!cargado) return;
                      frm_->setHeight(frm_->clipVisible() ? kHeightWithClip : kHeightWithoutClip);
                    }});
}

// Failures here reach the caller, but inside IniciarBar this is a step and is reported like the
// others. Each edge given as anything but -1 is rounded by ToLong, left before top.
void clBarPgs::SetPosition(double top, double left) {
  if (!cargado_) return;
  if (left != windows::kNotGiven) frm_->setLeft(rt::ToLong(left));
  if (top != windows::kNotGiven) frm_->setTop(rt::ToLong(top));
}

void clBarPgs::FinalizarBar(bool descargar) {
  try {
    regActual_ = 0;
    valor_ = 0;
    if (!cargado_) return;
    if (frm_->barVisible(Bar::Main)) frm_->setBarValue(Bar::Main, 100);
    // Stopping goes through IniFinAnima, which reports its own failures and sets the shorter
    // height once the clip is hidden.
    if (frm_->clipVisible()) IniFinAnima(u"", true);
    if (frm_->barVisible(Bar::Sub)) {
      frm_->setBarValue(Bar::Sub, 100);
      frm_->setBarVisible(Bar::Sub, false);
    }
    frm_->hide();
    // Without descargar the window stays loaded and hidden, and the next IniciarBar reuses it.
    // With it, cargado_ is cleared and the object is released only after unload succeeds.
    if (descargar) {
      frm_->unload();
      cargado_ = false;
      frm_.reset();
    }
  } catch (...) {
    detail::reportCurrent(u"Fin Msg", detail::kBoxReport);
  }
}

String clBarPgs::SetMensaje() const { return mensaje_; }

// With no window the update fails (91) and is reported; the text is kept all the same.
void clBarPgs::SetMensaje(const String& valor) {
  mensaje_ = valor;
  try {
    // The check is on frm_, not cargado_. Before the first IniciarBar and after FinalizarBar(true)
    // there is no object, so errObjectNotSet is raised and reported.
    if (!frm_) raise(errObjectNotSet);
    frm_->setLabel(Label::Message, mensaje_);
    frm_->repaint(Label::Message);
  } catch (...) {
    detail::reportCurrent(u"Msg:" + mensaje_, detail::kBoxReport);
  }
}

String clBarPgs::BarTitulo() const { return titulo_; }

void clBarPgs::BarTitulo(const String& valor) {
  titulo_ = valor;
  // silent swallows any failure of the update, and titulo_ is already stored, so the next
  // IniciarBar shows the new text.
  detail::silent(0, [&] {
    if (cargado_) {
      frm_->setLabel(Label::Title, titulo_ + u" ...");
      frm_->repaint(Label::Title);
    }
    return 0;
  });
}

int32_t clBarPgs::BarTotRegistros() const { return totRegistros_; }
// These setters change no label or bar. The next Incrementar, BarValor(-1) or IniciarBar uses the
// stored numbers, and IniciarBar zeroes BarRegActual again.
void clBarPgs::BarTotRegistros(int32_t valor) { totRegistros_ = valor; }
int32_t clBarPgs::BarRegActual() const { return regActual_; }
void clBarPgs::BarRegActual(int32_t valor) { regActual_ = valor; }
int32_t clBarPgs::BarValor() const { return valor_; }
String clBarPgs::BarArchivoAni() const { return archivoAni_; }
void clBarPgs::BarArchivoAni(const String& valor) { archivoAni_ = valor; }
bool clBarPgs::BarCargado() const { return cargado_; }
int32_t clBarPgs::SubBarTotal() const { return subTotal_; }
// Like the main counters these only store; SubBarIncre counts on from SubBarRegistro, and
// SubBarValue(-1) uses both.
void clBarPgs::SubBarTotal(int32_t valor) { subTotal_ = valor; }
int32_t clBarPgs::SubBarRegistro() const { return subRegistro_; }
void clBarPgs::SubBarRegistro(int32_t valor) { subRegistro_ = valor; }
int32_t clBarPgs::SubBarValue() const { return subValor_; }

}  // namespace brelmix
