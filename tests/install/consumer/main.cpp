// Early and late binding through the installed headers and library.
#include <brelmix/brelmix.hpp>

#include <iostream>

int main() {
  brelmix::clToolIni ini;
  brelmix::clFunc f;
  f.NumeroSeparaDec(u"1234,50");
  auto g = brelmix::CreateObject(u"Brelmix.clFunc");
  brelmix::Value args[] = {brelmix::Value(u"1.234,56"), brelmix::Value(u",")};
  // Calls ReemplazaSepDec by name on an object created from its registered name, passing the text
  // and the separator as the argument array.
  brelmix::Value r = g->Invoke(u"ReemplazaSepDec", brelmix::CallKind::Method, args);
  std::cout << brelmix::toUtf8(f.FunValor()) << "|" << brelmix::toUtf8(f.FunDecimales()) << "|"
            << brelmix::toUtf8(brelmix::CStr(r)) << "\n";
  return 0;
}
