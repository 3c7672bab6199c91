#pragma once
// Backups through the external archiver (ARJ): a batch file "BkArj.Bat" written into the
// archiver's folder with the commands of one backup or one restore, started without
// waiting; and the copy of a folder's databases under ".Bak" names.
#include <memory>
#include <vector>

#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "files/file_parts.hpp"

namespace brelmix::files {

// The archiver a folder (ending in "\") holds, into FileNombre: "Arj32" when it has an
// ordinary file arj32.exe, else "Arj" for arj.exe, else "".
void BuscarArj(detail::FileParts& partes, StringView carpeta);

// "Bk" + the day as ddmmyy + ".arj".
String DefaultArchiveName(Date hoy);

// One archiver command line.
String BackupCommand(StringView archivador, bool unVolumen, StringView archivo, StringView archivos);
String RestoreCommand(StringView archivador, StringView archivo, StringView destino);

// The lines of the batch file: the library's drive, "CD " + the archiver folder, the
// commands, and the closing lines of a backup or a restore naming the archive.
std::vector<String> BatchLines(StringView carpetaArj, const std::vector<String>& comandos, StringView archivo,
                               bool restauracion);

// Writes the batch file "BkArj.Bat" into carpetaArj through a numbered file, replacing an
// earlier one (closed again if writing fails), and starts it. Each part the caller put in
// a line is checked first (CheckBatchText): nothing is written for a refused one.
void WriteAndStartBatch(StringView carpetaArj, const std::vector<String>& comandos, StringView archivo,
                        bool restauracion);

// The members' steps. Each returns false after its warning when no archiver is found.
bool BakUpArj(detail::FileParts& partes, StringView carpetaArj, StringView archivos, StringView carpetaDestino,
              StringView nombreArchivo, bool unVolumen);
bool BakUpArjLista(detail::FileParts& partes, const std::shared_ptr<Object>& lista, StringView carpetaArj,
                   StringView carpetaDestino, StringView nombreArchivo, StringView prefijo, bool unVolumen);
bool RestoreBakupArj(detail::FileParts& partes, StringView carpetaArj, StringView archivo, StringView destino);
// Copies every ordinary *.mdb file of the source folder (but the engine's temporary
// DBTMP*/DBTML* files) to destino + name without ".mdb" + ".Bak"; a blank destination is
// the Windows folder's "Tarvik\". False, silently, when the source folder is not there.
bool BakUpMdb(detail::FileParts& partes, StringView origen, StringView destino);

}  // namespace brelmix::files
