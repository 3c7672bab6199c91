/*
 * Implements the clFunc file helpers on top of the platform file system and the directory search.
 * Each function reads the file system, shows a message box where asked, and either returns a
 * result or raises a runtime failure for the caller's report. CopiarDataBase is the only one built
 * from the others: it checks with OrdinaryFileMatches, asks the user, deletes through Kill, then
 * copies with CopyWithSystem or CopyWithRuntime. ParteDeRuta writes only the FileParts its caller
 * passes in, and the helpers keep no state of their own.
 */
#include "files/file_helpers.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/MessageBox.hpp"
#include "files/dir_search.hpp"
#include "files/host_list.hpp"
#include "frame/box_flags.hpp"
#include "numbers/text_helpers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::files {

namespace {

// True when s holds * or ?. Both copy functions refuse such names rather than pass them on as
// patterns: CopyWithSystem returns false and CopyWithRuntime raises errBadFileName.
bool HasWildcard(StringView s) { return s.find_first_of(u"*?") != StringView::npos; }

// The pattern argument: itself when not blank, else "" (every file of the folder).
String Patron(StringView patron) { return rt::IsBlank(patron) ? String() : String(patron); }

}  // namespace

// A blank name skips the search and goes straight to the miss path. With mostrar false, nothing is
// shown either way.
bool ExisteArchivo(StringView nombre, StringView mensaje, bool carpeta, bool mostrar) {
  if (!rt::IsBlank(nombre) && (carpeta ? FolderOrFileMatches(nombre) : OrdinaryFileMatches(nombre))) return true;
  if (mostrar) {
    const bool conMensaje = !rt::IsBlank(mensaje);
    // A given mensaje becomes the first line, and the text after it then starts with a blank and a
    // lower-case word. For example, mensaje "Falta" and nombre "C:\x" with carpeta false give
    // "Falta\r\n el archivo: C:\x no está en el directorio ó no existe!".
    String prompt = conMensaje ? String(mensaje) + u"\r\n" : String();
    if (carpeta) {
      prompt += (conMensaje ? u" El Directorio: " : u"El Directorio: ") + String(nombre) + u" no existe!";
      MsgBox(prompt, detail::kBoxStop, u"Directorio Desconocido");
    } else {
      prompt += (conMensaje ? u" el archivo: " : u"El archivo: ") + String(nombre) +
                u" no está en el directorio ó no existe!";
      MsgBox(prompt, detail::kBoxStop, u"Archivo Desconocido");
    }
  }
  // Reached on every miss, whether or not a box was shown.
  return false;
}

String ParteDeRuta(detail::FileParts& partes, StringView ruta, StringView parte) {
  // Both parts are reset before the blank test, so a blank path, or one without "\", leaves
  // FileRuta empty and FileNombre the whole path. "C:\Datos\Base.mdb" gives FileRuta "C:\Datos\"
  // and FileNombre "Base.mdb".
  partes.fileRuta.clear();
  partes.fileNombre = String(ruta);
  if (rt::IsBlank(ruta)) return String(ruta);
  const size_t barra = ruta.rfind(u'\\');
  if (barra != StringView::npos) {
    partes.fileRuta = String(ruta.substr(0, barra + 1));
    partes.fileNombre = String(ruta.substr(barra + 1));
  }
  // parte is trimmed but compared case-sensitively, so "a" returns the folder, not the file name.
  return rt::Trim(parte) == u"A" ? partes.fileNombre : partes.fileRuta;
}

void ListaDeArchivos(const std::shared_ptr<Object>& lista, StringView carpeta, StringView patron) {
  HostList list(lista);
  list.Clear();
  // The search string is the folder as BarraInvert gives it, followed by the pattern, or by
  // nothing when the pattern is blank.
  const String busqueda = numbers::BarraInvert(carpeta) + Patron(patron);
  // The "." and ".." entries are skipped. Because the list was cleared first, a failing search
  // leaves only the names added so far.
  for (const String& nombre : DirNames(busqueda))
    if (nombre != u"." && nombre != u"..") list.AddItem(nombre);
}

void ArchivoMasReciente(StringView carpeta, StringView patron, String& resultado) {
  // resultado is cleared first and updated as the scan goes, so the caller still holds a value
  // when the entry lookup raises part way.
  resultado.clear();
  const String folder = numbers::BarraInvert(carpeta);
  String masReciente;
  // This date is the lower bound. A file must be changed strictly after it to count, and only a
  // strictly later date replaces the current newest, so among equal dates the first match wins.
  Date fechaMasReciente = Date::fromParts(1950, 1, 1);
  FileSystem& fs = platform::fileSystem();
  bool primero = true;
  for (const String& nombre : DirNames(folder + Patron(patron))) {
    // The first name of the search is taken before the "." and ".." test. When no file beats the
    // starting date, that first name is what the caller gets, even if it is ".".
    if (primero) resultado = nombre;
    primero = false;
    if (nombre == u"." || nombre == u"..") continue;
    // The time of last change, as FileDateTime reads it now.
    const std::optional<FileEntry> e = fs.entry(folder + nombre);
    // A name the search gave but the entry lookup cannot find stops the scan with errFileNotFound.
    if (!e) raise(errFileNotFound);
    if (e->modified > fechaMasReciente) {
      masReciente = nombre;
      fechaMasReciente = e->modified;
    }
  }
  if (!rt::IsBlank(masReciente)) resultado = masReciente;
}

bool ArchivoFotoOk(StringView carpeta, StringView archivo, StringView alterna) {
  // A blank file name means no photo and is accepted without any search.
  if (rt::IsBlank(archivo)) return true;
  String usar(carpeta);
  // alterna replaces carpeta only when the file is missing from carpeta and alterna is not blank.
  // The next test then looks in alterna, or in carpeta once more.
  if (!OrdinaryFileMatches(usar + String(archivo)) && !rt::IsBlank(alterna)) usar = String(alterna);
  if (!OrdinaryFileMatches(usar + String(archivo))) {
    MsgBox(u"El archivo de imagen o foto '" + String(archivo) + u"' no está en la ubicación predeterminada !",
           detail::kBoxWarning, u"Archivo Desconocido");
    return false;
  }
  // The extension is the last four characters, upper-cased and trimmed. "ana.jpg" gives ".JPG" and
  // is accepted; "ana.jpeg" gives "JPEG" and is refused.
  const String extension = rt::Trim(rt::UCase(rt::Right(archivo, 4)));
  if (extension == u".JPG" || extension == u".BMP" || extension == u".ICO" || extension == u".GIF") return true;
  MsgBox(u"Solamente, se permiten archivos de imagen de tipo o extensión: .JPG,.BMP,.ICO ó .GIF", detail::kBoxWarning,
         u"Formato de Archivo Incorrecto");
  return false;
}

bool CopyWithSystem(StringView origen, StringView destino, bool falloSiExiste) {
  // Every failure path, including an exception thrown by the file system, ends in false, so the
  // caller learns only whether the copy happened.
  try {
    if (HasWildcard(origen) || HasWildcard(destino)) return false;
    FileSystem& fs = platform::fileSystem();
    const std::optional<FileEntry> source = fs.entry(origen);
    if (!source || source->isFolder()) return false;
    if (const std::optional<FileEntry> target = fs.entry(destino)) {
      // An existing destination is refused when falloSiExiste is set or when it is a folder or
      // read-only, before any copy is tried.
      if (falloSiExiste || target->isFolder() || target->isReadOnly()) return false;
    }
    fs.copyFile(origen, destino, !falloSiExiste);
    return true;
  } catch (...) {
    return false;
  }
}

void CopyWithRuntime(StringView origen, StringView destino) {
  // These are the same checks as CopyWithSystem, but each refusal raises. An existing ordinary
  // destination is replaced.
  if (HasWildcard(origen) || HasWildcard(destino)) raise(errBadFileName);
  FileSystem& fs = platform::fileSystem();
  const std::optional<FileEntry> source = fs.entry(origen);
  if (!source) raise(errFileNotFound);
  if (source->isFolder()) raise(errPathFileAccess);
  if (const std::optional<FileEntry> target = fs.entry(destino); target && (target->isFolder() || target->isReadOnly()))
    raise(errPathFileAccess);
  fs.copyFile(origen, destino, true);
}

void Kill(StringView nombre) {
  FileSystem& fs = platform::fileSystem();
  const size_t barra = nombre.find_last_of(u"\\/");
  // The search returns bare names, so the folder part (up to and including the last "\" or "/") is
  // kept and joined to each name before it is removed.
  const String carpeta = barra == StringView::npos ? String() : String(nombre.substr(0, barra + 1));
  const std::vector<FileEntry> found = fs.search(nombre, vbNormal);
  if (found.empty()) raise(errFileNotFound);
  // Every match is checked before any is removed, so a single read-only file raises
  // errPathFileAccess with nothing deleted.
  for (const FileEntry& e : found)
    if (e.isReadOnly()) raise(errPathFileAccess);
  for (const FileEntry& e : found) fs.removeFile(carpeta + e.name);
}

void MkDir(StringView carpeta) {
  FileSystem& fs = platform::fileSystem();
  // Any existing entry of that name, whether folder or file, raises errPathFileAccess before
  // makeFolder is tried.
  if (fs.entry(carpeta)) raise(errPathFileAccess);
  fs.makeFolder(carpeta);
}

bool CopiarDataBase(StringView origen, StringView destino, bool reemplazar, bool usarSistema) {
  if (!OrdinaryFileMatches(origen)) {
    MsgBox(u"El archivo:" + String(origen) + u" No existe!", detail::kBoxWarning, u"Archivo desconocido");
    return false;
  }
  // The destination is tested once. When it exists and reemplazar is false, only a Yes answer goes
  // on; No or Cancel returns false with nothing changed.
  const bool existe = OrdinaryFileMatches(destino);
  if (!reemplazar && existe &&
      MsgBox(u"La base de datos: " + String(destino) + u" existe! ¿Desea Reemplazarla ? ",
             detail::kBoxWarningYesNoCancel, u"Copia de Base de datos") != vbYes)
    return false;
  // The destination is deleted before copying, so a copy that fails after this point leaves no
  // destination at all.
  if (existe) Kill(destino);
  // The system copy's boolean is the result. The runtime copy raises instead, so reaching the last
  // line means it succeeded.
  if (usarSistema) return CopyWithSystem(origen, destino, false);
  CopyWithRuntime(origen, destino);
  return true;
}

}  // namespace brelmix::files
