#pragma once
// The texts the SQL builders keep in a clFunc besides the working text: the criteria text
// (FunWhere) that grows call by call, the last UPDATE, DELETE and INSERT statements, and
// the pieces read from a query name.
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct QueryTexts {
  String funWhere;
  String funUpdate;
  String funDelete;
  String funInsert;
  String funQryTable;
  String funQryNumero;
  String funQryTipo;

  // What a new clFunc starts with: the statements and the criteria are cleared; the pieces
  // of a query name start empty.
  void reset() {
    funWhere.clear();
    funUpdate.clear();
    funDelete.clear();
    funInsert.clear();
  }
};

}  // namespace brelmix::detail
