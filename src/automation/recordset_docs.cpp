// The documentation of the members registered in recordset_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "automation/automation_registration.hpp"

namespace brelmix {

std::string_view recordsetDocs() {
  return R"doc(
fails*: A closed recordset is failure 3704 (operation not allowed when the object is closed) for the caller.
## Open
Runs a statement and keeps its rows as a read-only snapshot, on the first record.
The connection is a SQLite database file, or "Provider=SQLite;Data Source=file" (when the host is built with the SQLite recordsets), or an ODBC, server-engine or desktop-engine connection text (with the ODBC recordsets). The statement is one query that only reads: any other text is refused before it reaches the database.
- Source: The SQL statement.
- ActiveConnection: The database: a path or a connection text.
- CursorType: Taken and not used: the snapshot is always static.
- LockType: Taken and not used: the snapshot is always read-only.
- Options: Taken and not used.
fails: An open recordset is failure 3705; a database or statement that cannot be read is a failure for the caller.
example: Set rs = CreateObject("ADODB.Recordset")
  rs.Open "SELECT Nombre, Total FROM Ventas", "ventas.db"
## EOF
Whether the position is past the last record.
returns: True after the last record (and at once for no records).
example: Do While Not rs.EOF: rs.MoveNext: Loop
## BOF
Whether the position is before the first record: only for a recordset without records (there is no moving backwards).
returns: True for an empty recordset.
example: If rs.BOF And rs.EOF Then MsgBox "Sin datos"
## RecordCount
The number of records.
returns: The count.
example: n = rs.RecordCount
## MoveFirst
Moves to the first record (stays at EOF without records).
example: rs.MoveFirst
## MoveNext
Moves to the next record.
example: rs.MoveNext
## Fields
A field of the current record, by name (any case) or by number from 0.
- Index: The field's name or number.
returns: An ADODB.Field.
fails: A field that does not exist is failure 3265; a closed recordset 3704.
example: total = rs.Fields("Total").Value
## Clone
A new recordset over the same rows, with its own position on the first record.
- LockType: Taken and not used.
returns: The new recordset.
example: Set rs2 = rs.Clone()
## Close
Closes the recordset.
fails: Closing a closed recordset is failure 3704, as the data-access objects do.
example: rs.Close
## State
Whether the recordset is open.
returns: The state.
  = 0: closed
  = 1: open
fails: Cannot fail.
example: If rs.State = 1 Then rs.Close
)doc";
}

}  // namespace brelmix
