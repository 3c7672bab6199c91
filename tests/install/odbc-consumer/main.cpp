// Maps a server-engine connection text to its ODBC text, and opens a data source that does
// not exist (a clear failure, not a crash).
#include <brelmix/brelmix.hpp>
#include <brelmix/odbc/Recordsets.hpp>

#include <iostream>

int main() {
  const auto mapped = brelmix::odbc::driverConnection(u"Provider=SQLOLEDB;server=SRV01;database=Contab;uid=sa;pwd=x");
  int32_t number = 0;
  try {
    brelmix::odbc::readRows(u"SELECT 1", u"DSN=NoExiste");
  } catch (const brelmix::Error& e) {
    number = e.number();
  }
  std::cout << brelmix::toUtf8(mapped.value_or(u"")).substr(0, 30) << "|" << number << "\n";
  return 0;
}
