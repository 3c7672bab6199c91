#include "files/backups.hpp"

#include "brelmix/Clock.hpp"
#include "brelmix/Events.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/MessageBox.hpp"
#include "files/batch_script.hpp"
#include "files/dir_search.hpp"
#include "files/file_helpers.hpp"
#include "files/file_numbers.hpp"
#include "files/host_list.hpp"
#include "files/program_launch.hpp"
#include "frame/DirWindows.hpp"
#include "frame/box_flags.hpp"
#include "numbers/text_helpers.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::files {

namespace {

constexpr char16_t kBatchName[] = u"BkArj.Bat";
constexpr char16_t kSinArchivador[] = u"El programa Arj.exe / Arj32.exe no está en el directorio: ";

// Steps 1 and 2 of the archiver members: the folder with its "\" and the archiver found
// there, or the warning and nothing.
std::optional<String> ArchiverFolder(detail::FileParts& partes, StringView carpeta, StringView aviso,
                                     StringView titulo) {
  String folder = numbers::BarraInvert(carpeta);
  BuscarArj(partes, folder);
  if (rt::IsBlank(partes.fileNombre)) {
    MsgBox(String(aviso) + u"\r\n" + kSinArchivador + folder, detail::kBoxWarning, titulo);
    return std::nullopt;
  }
  return folder;
}

// The destination folder of a backup (made when missing) and the archive in it. The
// archive's name is checked before the folder is made: a refused one makes nothing.
String ArchivePath(StringView carpetaArj, StringView carpetaDestino, StringView nombreArchivo) {
  const String destino = rt::IsBlank(carpetaDestino) ? String(carpetaArj) : String(carpetaDestino);
  const String archivo =
      numbers::BarraInvert(destino) +
      (rt::IsBlank(nombreArchivo) ? DefaultArchiveName(platform::clock().now()) : String(nombreArchivo));
  CheckArchiverName(archivo);
  if (!FolderOrFileMatches(destino)) MkDir(destino);
  return archivo;
}

}  // namespace

void BuscarArj(detail::FileParts& partes, StringView carpeta) {
  partes.fileNombre.clear();
  if (OrdinaryFileMatches(String(carpeta) + u"arj32.exe"))
    partes.fileNombre = u"Arj32";
  else if (OrdinaryFileMatches(String(carpeta) + u"arj.exe"))
    partes.fileNombre = u"Arj";
}

String DefaultArchiveName(Date hoy) {
  String name = u"Bk";
  rt::AppendDigits(name, static_cast<uint64_t>(hoy.day()), 2);
  rt::AppendDigits(name, static_cast<uint64_t>(hoy.month()), 2);
  rt::AppendDigits(name, static_cast<uint64_t>(hoy.year() % 100), 2);
  return name + u".arj";
}

String BackupCommand(StringView archivador, bool unVolumen, StringView archivo, StringView archivos) {
  const String volumen = unVolumen ? String() : String(u"-v1440");
  const String opciones = archivador == u"Arj32" ? u" a -y -jf " : u" a -y ";
  return String(archivador) + opciones + volumen + u" " + BatchName(archivo) + u" " + String(archivos);
}

String RestoreCommand(StringView archivador, StringView archivo, StringView destino) {
  return String(archivador) + u" x -vva " + BatchName(archivo) + u" " + BatchName(destino);
}

std::vector<String> BatchLines(StringView carpetaArj, const std::vector<String>& comandos, StringView archivo,
                               bool restauracion) {
  std::vector<String> lines;
  lines.push_back(rt::Trim(rt::Left(platform::fileSystem().libraryFolder(), 2)));
  lines.push_back(u"CD " + String(carpetaArj));
  lines.insert(lines.end(), comandos.begin(), comandos.end());
  lines.push_back(u"@echo off");
  lines.push_back((restauracion ? u"echo ******* se restauró : " : u"echo ******* se creo : ") + String(archivo) +
                  u" ******");
  lines.push_back(u"echo ----------------------------------------------");
  lines.push_back(u"echo ******************** F I N *******************");
  lines.push_back(u"echo ----------------------------------------------");
  return lines;
}

void WriteAndStartBatch(StringView carpetaArj, const std::vector<String>& comandos, StringView archivo,
                        bool restauracion) {
  const std::vector<String> lines = BatchLines(carpetaArj, comandos, archivo, restauracion);
  for (const String& line : lines) CheckBatchText(line);
  const String batch = String(carpetaArj) + kBatchName;
  FreeFile();
  const int16_t numero = OpenNumbered(batch, SequentialMode::Output);
  try {
    const std::shared_ptr<SequentialFile> file = FileNumbered(numero);
    for (const String& line : lines) file->WriteLine(line);
    CloseNumbered(numero);
  } catch (...) {
    DiscardNumbered(numero);
    throw;
  }
  StartFile(batch);
}

bool BakUpArj(detail::FileParts& partes, StringView carpetaArj, StringView archivos, StringView carpetaDestino,
              StringView nombreArchivo, bool unVolumen) {
  const std::optional<String> folder =
      ArchiverFolder(partes, carpetaArj, u"No se puede hacer la copia de seguridad", u"Tarvik Backup");
  if (!folder) return false;
  // Refused names make no folder either.
  CheckArchiverNames(archivos);
  for (StringView parte : {carpetaDestino, nombreArchivo}) CheckArchiverText(parte);
  const String archivo = ArchivePath(*folder, carpetaDestino, nombreArchivo);
  WriteAndStartBatch(*folder, {BackupCommand(partes.fileNombre, unVolumen, archivo, archivos)}, archivo, false);
  return true;
}

bool BakUpArjLista(detail::FileParts& partes, const std::shared_ptr<Object>& lista, StringView carpetaArj,
                   StringView carpetaDestino, StringView nombreArchivo, StringView prefijo, bool unVolumen) {
  const std::optional<String> folder =
      ArchiverFolder(partes, carpetaArj, u"No se puede hacer la copia de seguridad", u"Tarvik Backup");
  if (!folder) return false;
  // The items are read before anything is made or written, and refused names make no
  // folder and leave the earlier batch file as it was.
  HostList list(lista);
  std::vector<String> archivos;
  const int32_t cuantos = list.ListCount();
  for (int32_t i = 0; i < cuantos; ++i)
    if (list.Selected(i)) archivos.push_back(String(prefijo) + list.List(i));
  // Each item is one name, whatever blanks it holds.
  for (const String& a : archivos) CheckArchiverName(a);
  for (StringView parte : {carpetaDestino, nombreArchivo}) CheckArchiverText(parte);
  const String archivo = ArchivePath(*folder, carpetaDestino, nombreArchivo);
  std::vector<String> comandos;
  for (const String& a : archivos)
    comandos.push_back(BackupCommand(partes.fileNombre, unVolumen, archivo, BatchName(a)));
  WriteAndStartBatch(*folder, comandos, archivo, false);
  return true;
}

bool RestoreBakupArj(detail::FileParts& partes, StringView carpetaArj, StringView archivo, StringView destino) {
  const std::optional<String> folder =
      ArchiverFolder(partes, carpetaArj, u"No se puede restaurar la copia de seguridad", u"Restuarar");
  if (!folder) return false;
  for (StringView parte : {archivo, destino}) CheckArchiverName(parte);
  WriteAndStartBatch(*folder, {RestoreCommand(partes.fileNombre, archivo, destino)}, archivo, true);
  return true;
}

bool BakUpMdb(detail::FileParts& partes, StringView origen, StringView destino) {
  const String carpeta = rt::IsBlank(destino) ? numbers::BarraInvert(detail::DirWindows(false)) + u"Tarvik\\"
                                              : numbers::BarraInvert(destino);
  if (!FolderOrFileMatches(carpeta)) MkDir(carpeta);
  if (!FolderOrFileMatches(origen)) return false;
  for (const String& nombre : DirNames(String(origen) + u"*.mdb")) {
    partes.fileNombre = nombre;
    DoEvents();
    const String inicio = rt::UCase(rt::Left(nombre, 5));
    if (inicio == u"DBTMP" || inicio == u"DBTML") continue;
    CopyWithSystem(String(origen) + nombre,
                   carpeta + rt::Left(nombre, static_cast<int64_t>(nombre.size()) - 4) + u".Bak", false);
  }
  partes.fileNombre.clear();
  return true;
}

}  // namespace brelmix::files
