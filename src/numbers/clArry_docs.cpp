// The documentation of the members registered in clArry_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view arryDocs() {
  return R"doc(
fails*: None.
## DicIniciado
Whether the store exists (created by the first `Iniciar`, `SetValor` or `UpValue`).
example: If Not clArry.DicIniciado Then clArry.Iniciar
## ArrCantidad
The number of entries of the store.
returns: The count; 0 when the store is not started.
fails: A failure is ignored and gives 0.
example: n = clArry.ArrCantidad()
## Iniciar
Creates the store if needed, then empties it.
fails: Reports with `MsgErrorModulo` (label "ClArry Iniciar", flags 17) and clears the failure.
example: clArry.Iniciar
## Existe
Whether a key is stored. Keys are compared exactly: "Tasa" and "TASA" are two keys.
- clave: The key (untrimmed); a blank key gives False.
returns: True when the key is present; False otherwise or when the store is not started.
fails: Reports with `MsgErrorModulo` (empty label, flags 17) and returns False.
example: If clArry.Existe("Tasa") Then t = clArry.GetValDouble("Tasa")
## SetValor
Adds a new entry, optionally emptying the store first. An existing key is a failure (duplicate key) and keeps its value; use `UpValue` to replace.
- clave: The key (case-sensitive).
- valor: The value, stored as text.
- limpiar: Whether to remove all entries first.
  = True: the store holds only this entry afterwards
  = False: the entry is added to the others
writes: The store (started on first use).
fails: Reports with `MsgErrorModulo` (label "ClArry,Ser Valor: " and the key, flags 274: Abort/Retry/Ignore): Retry repeats the failing step, Ignore goes on with the next, Abort gives up.
example: clArry.SetValor "Tasa", "1.5", False
## UpValue
Stores a value under a key, replacing an existing one; the key moves to the end of the order.
- clave: The key (case-sensitive).
- valor: The value, stored as text.
writes: The store (started on first use).
fails: Reports with `MsgErrorModulo` (label "Arry.Up.Value: " and the key, flags 274) under the retry/skip protocol.
example: clArry.UpValue "Tasa", "2"
## QuitarItem
Removes one entry, or all of them with the key "ALL".
Only "ALL" in capitals empties the store ("all" removes a key named all). Nothing happens when the key is absent.
- clave: The key, or "ALL".
fails: Reports with `MsgErrorModulo` (label "Arr Quitar: " and the key, flags 274) under the retry/skip protocol.
example: clArry.QuitarItem "ALL"
## GetValor
The text stored under a key.
- clave: The key.
returns: The stored text; "" when absent or the store is not started.
fails: Shows its own box ("Error en función Get Valor ( " key " ): " description, flags 16, title "Error No." and the number) and returns "".
example: v = clArry.GetValor("Tasa")
## GetValMoney
The value stored under a key as Currency, read by the regional settings.
- clave: The key.
returns: The amount; 0 when absent or not numeric.
fails: Shows its own box ("Error en función GetVal.Money ( " ...) and returns 0.
example: m = clArry.GetValMoney("Total")
## GetValDouble
The value stored under a key as a Double, read by the regional settings.
- clave: The key.
returns: The number; 0 when absent or not numeric.
fails: Shows its own box ("Error en función GetVal.Double ( " ...) and returns 0.
example: d = clArry.GetValDouble("Tasa")
## GetValLong
The value stored under a key as a Long, read up to its first non-number character with "." as decimal point, rounded half to even.
Unlike `GetValDouble` this ignores the regional settings: "12.7" gives 13 and "1,5" gives 1 everywhere.
- clave: The key.
returns: The Long; 0 when absent.
fails: Shows its own box ("Error en función Get Val long ( " ...) and returns 0.
example: n = clArry.GetValLong("Cantidad")
## GetValBoolean
Whether the value stored under a key is a non-zero number (1 and -1 are True).
- clave: The key.
returns: True for a non-zero number; False for zero, an absent key, or (after the message) a text that is not a number.
fails: Shows its own box ("Error en función GetVal.Boolean ( " ...) and returns False.
example: If clArry.GetValBoolean("Activo") Then MsgBox "Activo"
)doc";
}

}  // namespace brelmix
