#pragma once
// Recordsets for Python scripts: ADODB.Recordset opens SQLite databases and ODBC data
// sources when the module is built with those recordsets, and none otherwise (Open fails
// with 3706).
namespace brelmix::python {

void installRecordsets();

}  // namespace brelmix::python
