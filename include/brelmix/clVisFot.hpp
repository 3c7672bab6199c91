#pragma once
// clVisFot: shows a person's photo and signature, with the name above them.
//
// Example:
//
//   brelmix::clVisFot v;
//   v.ShowVisor(u"C:\\Fotos", u"ANA PÉREZ", u"ana.jpg", u"ana_firma.bmp");
//   v.VisNombre();     // u"ANA PÉREZ"
//   v.VisEsLoad();     // true
//   v.UnloadVisor();
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace windows {
class PhotoForm;
}

class BRELMIX_API clVisFot : public Object {
 public:
  clVisFot();
  // Unloads the viewer.
  ~clVisFot() override;
  clVisFot(const clVisFot&) = delete;
  clVisFot& operator=(const clVisFot&) = delete;

  // Each member is documented in docs/reference/clVisFot.md.
  void ShowVisor(const String& ruta = u"??", const String& nombre = u"??", const String& archivoFoto = u"??",
                 const String& archivoFirma = u"??");
  void CargaVisor();
  void UnloadVisor();

  String VisRuta() const;
  void VisRuta(const String& valor);
  String VisNombre() const;
  void VisNombre(const String& valor);
  String VisArchivoFoto() const;
  void VisArchivoFoto(const String& valor);
  String VisArchivoFirma() const;
  void VisArchivoFirma(const String& valor);
  bool VisEsLoad() const;

 private:
  String ruta_;
  String nombre_;
  String archivoFoto_;
  String archivoFirma_;
  bool cargado_ = false;
  std::unique_ptr<windows::PhotoForm> frm_;
};

}  // namespace brelmix
