// Reading the database path out of a connection text: the path alone, or OLE DB style
// "Key=value;..." pairs.
#include <optional>

#include "brelmix/ConnectionText.hpp"
#include "brelmix/TextHelpers.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "failures.hpp"

namespace brelmix::sqlite {

namespace {

constexpr int32_t kProviderNotFound = 3706;

constexpr auto trimmed = text::trimmedBlanks;
constexpr auto startsWithKey = text::startsWithAsciiWord;

}  // namespace

String databasePath(StringView connection) {
  const StringView text = trimmed(connection);
  if (text.empty()) detail::fail(kDatabaseFailure, u"La cadena de conexión no indica la base de datos.");
  if (!isConnectionPairs(text)) return String(text);

  // The text is not repeated: it may hold a password.
  const std::optional<ConnectionPairs> pairs = readConnectionPairs(text);
  if (!pairs)
    detail::fail(kDatabaseFailure,
                 u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'.");
  const std::optional<String> source = pairs->find(u"Data Source"), provider = pairs->find(u"Provider");
  if (provider && !startsWithKey(*provider, u"SQLite"))
    detail::fail(kProviderNotFound,
                 u"No se encuentra el proveedor '" + *provider + u"'. Solo se abren bases de datos SQLite.");
  if (!source || trimmed(*source).empty())
    detail::fail(kDatabaseFailure, u"La cadena de conexión no indica la base de datos (Data Source).");
  return *source;
}

}  // namespace brelmix::sqlite
