#pragma once
// Recordsets for Python scripts: ADODB.Recordset opens SQLite databases when the module is
// built with the SQLite recordsets, and none otherwise (Open fails with 3706).
namespace brelmix::python {

void installRecordsets();

}  // namespace brelmix::python
