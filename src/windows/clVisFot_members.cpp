// clVisFot: the photo viewer's controller. The loaded flag says that the controller holds
// a window object; the window itself may have been unloaded by the user (Escape, the close
// box), and the next ShowVisor loads it again.
#include "brelmix/clVisFot.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/MessageBox.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/text_rules.hpp"
#include "windows/disk_paths.hpp"
#include "windows/photo_form.hpp"

namespace brelmix {

namespace {

constexpr char16_t kKeep[] = u"??";

void keepUnlessMarker(String& property, const String& valor) {
  if (valor != kKeep) property = valor;
}

// The picture of a box from folder + file when that is an ordinary file, else none.
void showPicture(PhotoWindow& w, PhotoWindow::Control box, const String& ruta, const String& archivo) {
  // ruta already ends in a backslash when ShowVisor calls this; a blank or all-space file name
  // clears the box without touching the disk.
  const String path = ruta + archivo;
  if (!rt::Trim(archivo).empty() && windows::IsOrdinaryFile(path))
    w.setPicture(box, windows::NativePath(path));
  else
    w.clearPicture(box);
}

}  // namespace

clVisFot::clVisFot() = default;

clVisFot::~clVisFot() {
  try {
    UnloadVisor();
  } catch (...) {
    // a release never fails
  }
}

void clVisFot::ShowVisor(const String& ruta, const String& nombre, const String& archivoFoto,
                         const String& archivoFirma) {
  constexpr StringView kLabel = u"Visor de fotos y firmas";
  keepUnlessMarker(ruta_, ruta);
  keepUnlessMarker(nombre_, nombre);
  keepUnlessMarker(archivoFoto_, archivoFoto);
  keepUnlessMarker(archivoFirma_, archivoFirma);
  // These returns come before any window work but after the four properties were updated.
  if (rt::Trim(ruta_).empty()) return;
  if (rt::Trim(archivoFoto_).empty() && rt::Trim(archivoFirma_).empty()) return;

  bool folderMissing = false;
  const bool reached =
      detail::runSteps(kLabel, detail::kBoxRetryCancel,
                       {[&] {
                          // CargaVisor reports its own failures under ' Carga Visor'; if it is
                          // abandoned, frm_ stays null, which the second batch checks.
                          if (!cargado_) CargaVisor();
                        },
                        [&] {
                          // 'C:\Fotos' becomes 'C:\Fotos\', and a folder already ending in '\' is
                          // left alone. The change is stored, so VisRuta reads it back with the
                          // backslash.
                          if (ruta_.empty() || ruta_.back() != u'\\') ruta_ += u'\\';
                        },
                        [&] {
                          // A missing folder gets a warning box and ends the call after this
                          // batch; the window may already exist but is not shown.
                          folderMissing = !windows::PathExists(ruta_);
                          if (folderMissing)
                            MsgBox(u"El directorio de archivos de imágenes '" + ruta_ + u"' No existe !",
                                   detail::kBoxWarning, u"Visor de Fotos y firmas");
                        }});
  if (!reached || folderMissing) return;
  // With no window object (its creation was abandoned) each step fails with 91.
  auto window = [&]() -> PhotoWindow& {
    if (!frm_) raise(errObjectNotSet);
    return frm_->window();
  };
  // Name and pictures are set before show, so the window appears with all of them in place; each
  // step looks the window up afresh.
  detail::runSteps(kLabel, detail::kBoxRetryCancel,
                   {[&] { window().setName(nombre_); },
                    [&] { showPicture(window(), PhotoWindow::Control::Photo, ruta_, archivoFoto_); },
                    [&] { showPicture(window(), PhotoWindow::Control::Signature, ruta_, archivoFirma_); },
                    [&] { window().show(); }});
}

void clVisFot::CargaVisor() {
  detail::runSteps(u" Carga Visor", detail::kBoxRetryCancel, {[&] {
                     if (cargado_) return;
                     frm_ = std::make_unique<windows::PhotoForm>();
                     cargado_ = true;
                   }});
}

void clVisFot::UnloadVisor() {
  detail::runSteps(u"Descarga Visor", detail::kBoxRetryCancel,
                   {[&] {
                      // A window the user already closed is not visible and is not unloaded again;
                      // the next step releases the object either way.
                      if (cargado_ && frm_->display().visible()) frm_->display().unload();
                    },
                    [&] {
                      if (!cargado_) return;
                      frm_.reset();
                      cargado_ = false;
                    }});
}

String clVisFot::VisRuta() const { return ruta_; }
void clVisFot::VisRuta(const String& valor) { ruta_ = valor; }
String clVisFot::VisNombre() const { return nombre_; }
void clVisFot::VisNombre(const String& valor) { nombre_ = valor; }
String clVisFot::VisArchivoFoto() const { return archivoFoto_; }
void clVisFot::VisArchivoFoto(const String& valor) { archivoFoto_ = valor; }
String clVisFot::VisArchivoFirma() const { return archivoFirma_; }
void clVisFot::VisArchivoFirma(const String& valor) { archivoFirma_ = valor; }
bool clVisFot::VisEsLoad() const { return cargado_; }

}  // namespace brelmix
