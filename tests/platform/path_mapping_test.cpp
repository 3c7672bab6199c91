// Windows paths reach the disk as native paths: "\" becomes "/", a drive its configured
// root, a network path the network root; native paths keep their root; existing names
// are found whatever their case.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "platform/path_mapping.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::platform::detail {
namespace {

NativeFileSystem::Roots Roots() {
  NativeFileSystem::Roots r;
  r.drives[u'C'] = "/srv/c";
  r.drives[u'D'] = "/media/datos/";
  r.network = "/mnt/red";
  return r;
}

TEST(PathMappingTest, WindowsPathsBecomeNativeOnes) {
  struct Case {
    const char16_t* windows;
    std::optional<std::string> native;
  } cases[] = {
      {u"C:\\DATOS\\clientes.mdb", "/srv/c/DATOS/clientes.mdb"},
      {u"c:\\datos\\", "/srv/c/datos/"},  // the final separator stays
      {u"C:", "/srv/c"},
      {u"C:\\", "/srv/c/"},
      {u"D:\\a\\\\b", "/media/datos/a/b"},
      {u"C:/mixto\\ruta", "/srv/c/mixto/ruta"},
      {u"\\\\servidor\\compartido\\a.txt", "/mnt/red/servidor/compartido/a.txt"},
      {u"/home/datos/a.txt", "/home/datos/a.txt"},  // native paths keep their root
      {u"/tmp/x\\BkArj.Bat", "/tmp/x/BkArj.Bat"},   // a "\" the library appended
      {u"datos\\a.txt", "datos/a.txt"},             // relative stays relative
      {u"E:\\nada", std::nullopt},                  // a drive without a root
      {u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.windows));
    EXPECT_EQ(MapWindowsPath(c.windows, Roots()), c.native);
  }
}

// ".." goes up one folder as on the hosts' platform, never above the drive's root or the
// share (76); a NUL anywhere is a bad name (52), never a name cut short.
TEST(PathMappingTest, PathsStayUnderTheirRoot) {
  struct Case {
    String windows;
    std::optional<std::string> native;  // nullopt: refused
    int32_t number = 0;
  } cases[] = {
      {u"C:\\a\\b\\..\\c.txt", "/srv/c/a/c.txt"},
      {u"C:\\a\\.\\b\\.\\c.txt", "/srv/c/a/b/c.txt"},
      {u"C:\\a\\..\\..\\b\\..\\a\\c.txt", std::nullopt, 76},  // above the root on the way
      {u"C:\\a\\b\\..", "/srv/c/a/"},                         // names a folder
      {u"C:\\a\\..", "/srv/c/"},
      {u"C:\\..", std::nullopt, 76},
      {u"C:\\datos\\..\\..\\escaped.txt", std::nullopt, 76},
      {u"C:..\\x", std::nullopt, 76},
      {u"c:/datos/../../../etc/passwd", std::nullopt, 76},
      {u"D:\\x\\..\\y", "/media/datos/y"},
      {u"\\\\srv\\share\\a\\..\\b.txt", "/mnt/red/srv/share/b.txt"},
      {u"\\\\srv\\share\\..\\otra\\b.txt", std::nullopt, 76},  // not out of the share
      {u"\\\\srv\\..\\..\\b.txt", std::nullopt, 76},
      {u"/home/../etc/x", "/home/../etc/x"},  // native paths as given
      {String(u"C:\\datos\\a.txt\0.exe", 19), std::nullopt, 52},
      {String(u"C:\\datos\0\\..\\..\\x", 17), std::nullopt, 52},
      {String(u"\0", 1), std::nullopt, 52},
      {String(u"/tmp/a\0b", 8), std::nullopt, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.windows));
    try {
      EXPECT_EQ(MapWindowsPath(c.windows, Roots()), c.native);
      EXPECT_EQ(c.number, 0);
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_FALSE(c.native);
    }
  }
}

TEST(PathMappingTest, NativePathsGoBackToTheirWindowsForm) {
  EXPECT_EQ(WindowsFormOf("/srv/c/DATOS/a.txt", Roots()), u"C:\\DATOS\\a.txt");
  EXPECT_EQ(WindowsFormOf("/srv/c", Roots()), u"C:\\");
  EXPECT_EQ(WindowsFormOf("/media/datos/x", Roots()), u"D:\\x");
  EXPECT_EQ(WindowsFormOf("/mnt/red/srv/share", Roots()), u"\\\\srv\\share");
  EXPECT_EQ(WindowsFormOf("/srv/cc/a", Roots()), u"\\srv\\cc\\a");  // not under /srv/c
  EXPECT_EQ(WindowsFormOf("/usr/lib", Roots()), u"\\usr\\lib");
}

TEST(PathMappingTest, ExistingNamesAreFoundWhateverTheirCase) {
  test::TempDrive drive;
  drive.write("Datos/Clientes.TXT", "x");
  const std::string root = drive.root;
  EXPECT_EQ(ResolveCase(root + "/DATOS/clientes.txt"), root + "/Datos/Clientes.TXT");
  EXPECT_EQ(ResolveCase(root + "/datos/"), root + "/Datos/");
  // A new name keeps its case; only the existing folders are resolved.
  EXPECT_EQ(ResolveCase(root + "/datos/Nuevo.txt"), root + "/Datos/Nuevo.txt");
  EXPECT_EQ(ResolveCase(root + "/Nada/Otro/x"), root + "/Nada/Otro/x");
  EXPECT_EQ(SplitLast("/a/b/c.txt"), std::make_pair(std::string("/a/b"), std::string("c.txt")));
  EXPECT_EQ(SplitLast("c.txt"), std::make_pair(std::string("."), std::string("c.txt")));
  EXPECT_EQ(SplitLast("/a/"), std::make_pair(std::string("/a"), std::string()));
}

}  // namespace
}  // namespace brelmix::platform::detail
