// The documentation of the members registered in dictionary.cpp (binding/member_doc.hpp).
#include <string_view>

#include "automation/automation_registration.hpp"

namespace brelmix {

// The text is read in the member_doc format. Each "## " heading starts a member's section and
// matches a name registered in registerDictionaryMembers. "- Name:" lines describe parameters, and
// indented lines continue an example. The "fails*" line comes before the first heading, outside
// any member's section, and the raw string begins with a newline.
std::string_view dictionaryDocs() {
  return R"doc(
fails*: Cannot fail.
## Add
Adds an entry at the end. Keys match exactly: texts by their characters (case counts), numbers by value (1 and 1.0 are one key), objects by identity.
- Key: The key.
- Item: The value.
fails: A key already present is failure 457 for the caller.
example: Set d = CreateObject("Scripting.Dictionary")
  d.Add "MotorBaseDatos", 2
## Item
The item of a key; assigning it replaces the item or adds the entry at the end.
Reading an absent key gives Empty and adds nothing.
- Key: The key.
example: d.Item("FormatoFechaSql") = 3
## Exists
Whether a key is present.
- Key: The key.
returns: True when present.
example: If d.Exists("MotorBaseDatos") Then motor = d.Item("MotorBaseDatos")
## Remove
Removes the entry of a key.
- Key: The key.
fails: An absent key is failure 32811 (element not found) for the caller.
example: d.Remove "MotorBaseDatos"
## RemoveAll
Removes every entry.
example: d.RemoveAll
## Count
The number of entries.
returns: The count.
example: n = d.Count
## Keys
The keys, in insertion order, as an array (a Variant()); For Each over the dictionary walks the same keys.
returns: A new array of the keys; an empty array for an empty dictionary.
example: For Each k In d.Keys
    Debug.Print k
  Next
## Items
The items, in insertion order, as an array (a Variant()), each in the place of its key in Keys.
returns: A new array of the items; an empty array for an empty dictionary.
example: v = d.Items
)doc";
}

}  // namespace brelmix
