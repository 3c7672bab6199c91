// File names compared and matched as the hosts' file system does: without regard to case,
// "*" and "?" wildcards, "*.*" and "*." as on that system.
#include <gtest/gtest.h>

#include "platform/name_match.hpp"

namespace brelmix::platform::detail {
namespace {

// The cases show that case folding covers accented and Polish letters, while ß does not equal SS.
// "*." matches only names without a dot, "abc.*" also matches a bare "abc", "*" matches the empty
// name, and an empty pattern matches nothing.
TEST(NameMatchTest, PatternsMatchWithoutRegardToCase) {
  struct Case {
    const char16_t* name;
    const char16_t* pattern;
    bool matches;
  } cases[] = {
      {u"clientes.mdb", u"*.MDB", true},
      {u"CLIENTES.MDB", u"clientes.mdb", true},
      {u"Año2024.txt", u"AÑO*.TXT", true},
      {u"ÉXITO.dbf", u"éxito.DBF", true},
      {u"x.mdbx", u"*.mdb", false},
      {u"a.txt", u"?.txt", true},
      {u"ab.txt", u"?.txt", false},
      {u"readme", u"*.*", true},
      {u"readme", u"*.", true},
      {u"read.me", u"*.", false},
      {u"abc", u"abc.*", true},
      {u"abc.def.ghi", u"abc.*", true},
      {u"informe", u"inf*e", true},
      {u"informes", u"inf*e", false},
      {u"aaa", u"*a*a*a*", true},
      {u"aa", u"*a*a*a*", false},
      {u"", u"*", true},
      {u"x", u"", false},
      {u"łódź", u"ŁÓDŹ", true},
      {u"ß", u"SS", false},
  };
  for (const auto& c : cases) {
    // Each failing case reports its name and pattern.
    SCOPED_TRACE(toUtf8(c.name) + " ~ " + toUtf8(c.pattern));
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches);
  }
  // SameName compares whole names, so a shorter prefix differs. HasWildcard looks at the whole
  // path.
  EXPECT_TRUE(SameName(u"Datos", u"DATOS"));
  EXPECT_FALSE(SameName(u"Datos", u"Dato"));
  EXPECT_TRUE(HasWildcard(u"C:\\a\\*.txt"));
  EXPECT_FALSE(HasWildcard(u"C:\\a\\b.txt"));
}

}  // namespace
}  // namespace brelmix::platform::detail
