#pragma once
// clFile: one text file read or written line by line, as hosts import and export files.
// Lines are Windows-1252 text: a line read ends at CR LF or at a lone CR, a line written
// gets CR LF. The current line (FilDato) is split into fields at a separator character or
// at runs of blanks, and the reading position gives a percentage for progress displays.
//
// Example:
//
//   brelmix::clFile out;
//   out.AbrirArchivo(u"C:\\tmp\\ventas.txt", 2);   // any mode but 1 writes
//   out.EscribirLinea(u"001;ANA;1500", true);      // CR LF added; true closes the file
//   brelmix::clFile in;
//   in.AbrirArchivo(u"C:\\tmp\\ventas.txt", 1);
//   in.LeerLinea();
//   in.SeparaCampos(59);                           // at ";"
//   in.FilArrCampos(1);                            // u"ANA"
//   in.FilEof();                                   // true
#include <cstdint>
#include <memory>
#include <string>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace files {
class SequentialFile;
class FieldList;
}  // namespace files

class BRELMIX_API clFile : public Object {
 public:
  clFile();
  // Closes an open file. A line that cannot be written any more at that point is told in
  // the close report ("Cerrando:...") rather than lost without a word.
  ~clFile() override;
  clFile(const clFile&) = delete;
  clFile& operator=(const clFile&) = delete;

  // Each member is documented in docs/reference/clFile.md.
  String FilNombre() const;
  void FilNombre(const String& valor);
  int32_t FilModo() const;
  void FilModo(int32_t valor);
  // The number of the open file in the process-wide table, shared by every thread.
  int16_t FilNumero() const;
  void FilNumero(int16_t valor);
  String FilDato() const;
  void FilDato(const String& valor);
  int32_t FilTamano() const;
  void FilTamano(int32_t valor);
  int32_t FilPosicion() const;
  void FilPosicion(int32_t valor);
  bool FilAbierto() const;
  bool FilEof() const;
  int32_t FilPorcent() const;
  String FilArrCampos(int16_t indice) const;

  void AbrirArchivo(const String& nombre = u"", int32_t modo = 0, bool confirmar = false);
  void LeerLinea();
  void EscribirLinea(const String& texto, bool cerrar = false);
  void CierraArchivo();
  void PosActual();
  void SeparaCampos(int32_t separador);
  void SeparaEspacios(int16_t ancho);

 private:
  // The file under FilNumero (the one this object opened, without a table look-up while
  // it is still open).
  files::SequentialFile& current(std::shared_ptr<files::SequentialFile>& hold) const;
  // FilDato as text; a line read is converted from its bytes the first time it is needed.
  const String& dato() const;
  // FilDato replaced by text: the fields of the last split keep theirs.
  String& datoParaCambiar();

  String nombre_;
  int32_t modo_ = 0;
  int16_t numero_ = 0;
  bool abierto_ = false;
  // FilDato: the line last read stays in its Windows-1252 bytes (datoBytes_) until its
  // text is asked for; splitting it at a separator needs no text.
  mutable String dato_;
  std::string datoBytes_;
  mutable bool datoEnBytes_ = false;
  int32_t tamano_ = 0;
  int32_t posicion_ = 0;
  std::unique_ptr<files::FieldList> campos_;
  std::shared_ptr<files::SequentialFile> propio_;  // the file this object opened
  int16_t numeroPropio_ = 0;                       // and its number
};

}  // namespace brelmix
