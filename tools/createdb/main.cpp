// brelmix-createdb: builds a SQLite database from a file of SQL statements, for the
// example data and for hosts' test databases.
//   brelmix-createdb [--replace] statements.sql database.db
#include <iostream>
#include <string>
#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/sqlite/Recordsets.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool replace = false;
  // Arguments are taken in order, and anything other than --replace or --help counts as a file, so
  // an unknown option such as --force ends up in files and fails the count check below.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--replace")
      replace = true;
    else if (a == "--help") {
      std::cout << "usage: brelmix-createdb [--replace] statements.sql database.db\n"
                   "Runs the SQL statements (UTF-8) on a new SQLite database. An existing database is\n"
                   "kept unless --replace is given; nothing is left when a statement fails.\n";
      return 0;
    } else
      files.push_back(a);
  }
  // Exactly two paths are needed, the SQL file first and the database second; exit code 2 marks a
  // usage mistake, apart from 1 for a failed build.
  if (files.size() != 2) {
    std::cerr << "brelmix-createdb: expected a SQL file and a database file\nTry 'brelmix-createdb --help'.\n";
    return 2;
  }
  try {
    brelmix::sqlite::createDatabase(brelmix::fromUtf8(files[0]), brelmix::fromUtf8(files[1]), replace);
  } catch (const brelmix::Error& e) {
    std::cerr << "brelmix-createdb: error " << e.number() << ": " << brelmix::toUtf8(e.description());
    // When the database already exists and --replace was not given, the path and the way to
    // replace it are added to the library's message.
    if (e.number() == brelmix::errFileExists) std::cerr << ": " << files[1] << " (kept; --replace replaces it)";
    std::cerr << "\n";
    return 1;
  }
  return 0;
}
