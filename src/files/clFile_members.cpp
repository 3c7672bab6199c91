// clFile: a text file read or written line by line through the numbered files.
#include "brelmix/clFile.hpp"

#include <algorithm>
#include <limits>

#include "brelmix/Error.hpp"
#include "brelmix/MessageBox.hpp"
#include "files/dir_search.hpp"
#include "files/field_split.hpp"
#include "files/file_numbers.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/cp1252.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// Only 1 opens for reading; AbrirArchivo treats every other stored mode, 0 included, as writing.
constexpr int32_t kReadMode = 1;
// AbrirArchivo's modo 0 (or omitted) keeps FilModo.
constexpr int32_t kKeepMode = 0;

// Clamps a byte count to the Long range: a 3,000,000,000-byte file gives 2147483647 instead of a
// wrapped negative value.
int32_t AsLong(uint64_t bytes) {
  return static_cast<int32_t>(std::min<uint64_t>(bytes, std::numeric_limits<int32_t>::max()));
}

// Builds the " Id:" suffix of the error labels, e.g. " Id:3" for file number 3.
String Id(int16_t numero) { return u" Id:" + rt::IntegerToText(numero); }

}  // namespace

// The field list exists from construction on; every member below dereferences campos_ without a
// null check.
clFile::clFile() : campos_(std::make_unique<files::FieldList>()) {}

clFile::~clFile() {
  campos_->clear();
  if (!abierto_) return;
  try {
    files::CloseNumbered(numero_);
  } catch (...) {
    // Lines that could not be written are not dropped without a word.
    detail::reportCurrent(u"Cerrando:" + nombre_ + Id(numero_), detail::kBoxReport);
    detail::silent(0, [&] {
      // Frees the number even though the close failed, so it does not stay taken after this object
      // is gone.
      files::DiscardNumbered(numero_);
      return 0;
    });
  }
}

String clFile::FilNombre() const { return nombre_; }
void clFile::FilNombre(const String& valor) { nombre_ = valor; }
int32_t clFile::FilModo() const { return modo_; }
void clFile::FilModo(int32_t valor) { modo_ = valor; }
int16_t clFile::FilNumero() const { return numero_; }
void clFile::FilNumero(int16_t valor) { numero_ = valor; }
// FilDato has two forms. After LeerLinea the line stays as Windows-1252 bytes in datoBytes_ with
// datoEnBytes_ set, and it is decoded into dato_ only on first request, so a loop that only splits
// lines never decodes them. Fields that may refer to dato_ are released before it is overwritten.
const String& clFile::dato() const {
  if (datoEnBytes_) {
    campos_->Release(dato_);
    rt::AssignFromCp1252(dato_, datoBytes_);
    datoEnBytes_ = false;
  }
  return dato_;
}

// Every writer of FilDato goes through here. Without clearing datoEnBytes_, a later dato() would
// overwrite the new text with the old line's bytes.
String& clFile::datoParaCambiar() {
  campos_->Release(dato_);
  datoEnBytes_ = false;
  return dato_;
}

String clFile::FilDato() const { return dato(); }
void clFile::FilDato(const String& valor) { datoParaCambiar() = valor; }
int32_t clFile::FilTamano() const { return tamano_; }
void clFile::FilTamano(int32_t valor) { tamano_ = valor; }
int32_t clFile::FilPosicion() const { return posicion_; }
void clFile::FilPosicion(int32_t valor) { posicion_ = valor; }
bool clFile::FilAbierto() const { return abierto_; }

// propio_ is used only while FilNumero still equals the number AbrirArchivo got and that file is
// open. Otherwise the table is searched each call, and the caller must keep hold alive while it
// uses the returned reference.
files::SequentialFile& clFile::current(std::shared_ptr<files::SequentialFile>& hold) const {
  if (propio_ && numero_ == numeroPropio_ && !propio_->closed()) return *propio_;
  // A number set by the host, or this object's file closed under its number by another:
  // whatever is open under FilNumero now.
  hold = files::FileNumbered(numero_);
  return *hold;
}

// There is no try here, so a missing or write-mode file reaches the host as a failure.
bool clFile::FilEof() const {
  std::shared_ptr<files::SequentialFile> hold;
  return current(hold).AtEnd();
}

int32_t clFile::FilPorcent() const {
  return detail::reported(u"Get.Porcentaje:" + nombre_, detail::kBoxReport, int32_t{0}, [&] {
    double p = 0;
    // Rounds half to even: position 1 of size 8 gives 12.5 and then 12. The clamp caps a position
    // past the recorded size at 100, and a size of 0 (write mode) gives 0.
    if (tamano_ > 0) p = rt::RoundHalfEven(static_cast<double>(posicion_) / tamano_ * 100.0);
    return static_cast<int32_t>(std::clamp(p, 0.0, 100.0));
  });
}

String clFile::FilArrCampos(int16_t indice) const {
  try {
    // A negative index is raised so the catch reports it; an index past the last field is not an
    // error and gives "".
    if (indice < 0) raise(errSubscript);
    return static_cast<size_t>(indice) < campos_->size() ? campos_->text(static_cast<size_t>(indice)) : String();
  } catch (...) {
    detail::reportCurrent(u"Item Array:" + rt::IntegerToText(indice), detail::kBoxReport);
    return String();
  }
}

void clFile::AbrirArchivo(const String& nombre, int32_t modo, bool confirmar) {
  try {
    // A blank name and mode 0 keep the stored values, so a host can set FilNombre and FilModo and
    // then call AbrirArchivo with no arguments.
    if (!rt::IsBlank(nombre)) nombre_ = nombre;
    if (modo != kKeepMode) modo_ = modo;
    if (abierto_) {
      CierraArchivo();
      // A close that failed was told; the old file gives up its number all the same.
      if (abierto_) {
        files::DiscardNumbered(numero_);
        abierto_ = false;
        numero_ = 0;
      }
    }
    const bool lectura = modo_ == kReadMode;
    if (confirmar) {
      const bool existe = files::OrdinaryFileMatches(nombre_);
      if (lectura && !existe) {
        MsgBox(u"El archivo '" + nombre_ + u"' No existe !", detail::kBoxWarning, u"Abriendo archivo para lectura");
        return;
      }
      // Any answer but Yes, No and Cancel alike, returns with no file open.
      if (!lectura && existe &&
          MsgBox(u"El archivo '" + nombre_ + u"' ya existe !\r\n¿ Desea Reemplazarlo ?", detail::kBoxWarningYesNoCancel,
                 u"Abriendo archivo para escritura") != vbYes)
        return;
    }
    // numero_ takes FreeFile's number first, so that if OpenNumbered throws the catch labels the
    // error with that number.
    numero_ = files::FreeFile();
    numero_ = files::OpenNumbered(nombre_, lectura ? files::SequentialMode::Input : files::SequentialMode::Output);
    propio_ = files::FileNumbered(numero_);
    numeroPropio_ = numero_;
    // Only a read gets a size; FilPorcent divides by it.
    tamano_ = lectura ? AsLong(propio_->LengthAtOpen()) : 0;
    posicion_ = 0;
    // abierto_ is set last, so a failure at any earlier step leaves the object marked closed.
    abierto_ = true;
  } catch (...) {
    detail::reportCurrent(u"Abriendo:" + nombre_ + Id(numero_), detail::kBoxReport);
  }
}

void clFile::LeerLinea() {
  try {
    std::shared_ptr<files::SequentialFile> hold;
    files::SequentialFile* f = abierto_ ? &current(hold) : nullptr;
    // The line read replaces FilDato in place (its buffer reused); at the end of the file,
    // or with no file open, FilDato becomes "".
    if (f && !f->AtEnd()) {
      // datoEnBytes_ stays false while ReadLine fills the buffer, so a read that throws never
      // leaves a partial line to be decoded as FilDato.
      campos_->Release(datoBytes_);
      datoEnBytes_ = false;
      f->ReadLine(datoBytes_);
      datoEnBytes_ = true;
    } else {
      datoParaCambiar().clear();
    }
  } catch (...) {
    datoParaCambiar().clear();
    detail::reportCurrent(u"Leer en archivo:" + nombre_ + u" >" + dato_, detail::kBoxReport);
  }
}

void clFile::EscribirLinea(const String& texto, bool cerrar) {
  try {
    if (texto != u"??") datoParaCambiar() = texto;
    if (!abierto_) return;
    std::shared_ptr<files::SequentialFile> hold;
    // dato() decodes a pending byte line first, so a line read by LeerLinea can be written back
    // without the host reading FilDato.
    current(hold).WriteLine(dato());
    if (cerrar) CierraArchivo();
  } catch (...) {
    detail::reportCurrent(u"Escribir en archivo:" + nombre_ + u" >" + dato(), detail::kBoxReport);
  }
}

void clFile::CierraArchivo() {
  try {
    // With nothing open it returns at once, so a second close does nothing.
    if (!abierto_) return;
    files::CloseNumbered(numero_);
    abierto_ = false;
    numero_ = 0;
    // Dropping propio_ makes current() search the table for any FilNumero the host sets later.
    propio_.reset();
    numeroPropio_ = 0;
  } catch (...) {
    detail::reportCurrent(u"Cerrando:" + nombre_ + Id(numero_), detail::kBoxReport);
  }
}

void clFile::PosActual() {
  try {
    std::shared_ptr<files::SequentialFile> hold;
    posicion_ = abierto_ ? AsLong(current(hold).Position()) : 0;
  } catch (...) {
    detail::reportCurrent(u"Posicion actual:" + nombre_ + Id(numero_), detail::kBoxReport);
  }
}

void clFile::SeparaCampos(int32_t separador) {
  try {
    // A line still held as bytes is split as bytes, which avoids decoding the whole line; each
    // field is decoded when FilArrCampos asks for it.
    if (datoEnBytes_)
      files::SplitAtSeparator(datoBytes_, separador, *campos_);
    else
      files::SplitAtSeparator(dato_, separador, *campos_);
  } catch (...) {
    detail::reportCurrent(u"Separa campos:" + dato(), detail::kBoxReport);
  }
}

void clFile::SeparaEspacios(int16_t ancho) {
  try {
    // A pending byte line is converted first, because SplitAtBlanks takes only the String form.
    dato();  // the split trims FilDato's text in place
    files::SplitAtBlanks(dato_, ancho, *campos_);
  } catch (...) {
    detail::reportCurrent(u"Separa Doble Esp:" + dato(), detail::kBoxReport);
  }
}

}  // namespace brelmix
