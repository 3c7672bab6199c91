// The native file system behind the seam: searches with attributes and wildcards, entries
// and their times, copies, moves, deletions, folders, drives and open files, on a
// temporary drive C:.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <functional>

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "platform/native_drives.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  // Each test gets a fresh drive: a mixed-case name, a name that starts with a dot, a name that is
  // not .mdb, and a folder whose name matches *.mdb. Together they let each attribute filter show
  // what it adds.
  FileSystemTest() {
    drive.write("datos/Clientes.MDB", "clientes");
    drive.write("datos/b.mdb", "bb");
    drive.write("datos/.oculto.mdb", "h");
    drive.write("datos/notas.txt", "n");
    drive.folder("datos/Sub.mdb");
  }
  // Names are kept in the order search returns them, so the expected vectors below also check that
  // order.
  std::vector<String> names(StringView pattern, int32_t attributes) {
    std::vector<String> out;
    for (const FileEntry& e : fs().search(pattern, attributes)) out.push_back(e.name);
    return out;
  }
  FileSystem& fs() { return platform::fileSystem(); }
  TempDrive drive;
};

TEST_F(FileSystemTest, SearchesTakeOrdinaryFilesAndWhatTheAttributesAdd) {
  using V = std::vector<String>;
  // vbNormal gives ordinary files only, so the dot file and the Sub.mdb folder are left out. DATOS
  // finds the datos folder whatever its case, and the names are sorted without regard to case (b
  // before Clientes).
  EXPECT_EQ(names(u"C:\\DATOS\\*.mdb", vbNormal), (V{u"b.mdb", u"Clientes.MDB"}));
  // vbDirectory adds the matching folder Sub.mdb; the lowercase pattern *.MDB still matches
  // because matching ignores case.
  EXPECT_EQ(names(u"c:\\datos\\*.MDB", vbDirectory), (V{u"b.mdb", u"Clientes.MDB", u"Sub.mdb"}));
  // A name starting with "." counts as hidden; vbHidden brings it in.
  EXPECT_EQ(names(u"C:\\datos\\*.mdb", vbHidden), (V{u".oculto.mdb", u"b.mdb", u"Clientes.MDB"}));
  // A trailing "\" lists the whole folder, including "." and "..". The dot file is left out
  // because vbHidden is not given.
  EXPECT_EQ(names(u"C:\\datos\\", vbDirectory), (V{u".", u"..", u"b.mdb", u"Clientes.MDB", u"notas.txt", u"Sub.mdb"}));
  // A name with no wildcard matches whatever its case, and the entry reports the name as it is on
  // disk.
  EXPECT_EQ(names(u"C:\\datos\\clientes.mdb", vbNormal), (V{u"Clientes.MDB"}));
  EXPECT_EQ(names(u"C:\\datos", vbNormal), V{});  // a folder is no ordinary file
  EXPECT_EQ(names(u"C:\\datos", vbDirectory), (V{u"datos"}));
  EXPECT_EQ(names(u"C:\\nada\\*.*", vbDirectory), V{});
  EXPECT_EQ(names(u"Q:\\datos\\*.*", vbDirectory), V{});  // a drive without a root
}

// The expected Date is built from localtime_r of the same stamp, so the check holds in any time
// zone.
TEST_F(FileSystemTest, EntriesCarryTheirAttributesAndTimes) {
  ::utimbuf times{1700000000, 1700000000};
  ::utime(drive.path("datos/b.mdb").c_str(), &times);
  std::optional<FileEntry> e = fs().entry(u"C:\\DATOS\\B.MDB");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->name, u"b.mdb");
  EXPECT_TRUE(e->isOrdinaryFile());
  EXPECT_EQ(e->size, 2u);
  std::time_t t = 1700000000;
  std::tm local{};
  localtime_r(&t, &local);
  EXPECT_EQ(e->modified, Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec));
  EXPECT_TRUE(fs().entry(u"C:\\datos\\")->isFolder());
  // A path to an ordinary file with a trailing separator finds nothing.
  EXPECT_FALSE(fs().entry(u"C:\\datos\\b.mdb\\"));  // a final "\" names a folder
  EXPECT_FALSE(fs().entry(u"C:\\datos\\nada"));
  fs().setReadOnly(u"C:\\datos\\b.mdb", true);
  EXPECT_TRUE(fs().entry(u"C:\\datos\\b.mdb")->isReadOnly());
  fs().setReadOnly(u"C:\\datos\\b.mdb", false);
  EXPECT_FALSE(fs().entry(u"C:\\datos\\b.mdb")->isReadOnly());
}

TEST_F(FileSystemTest, CopiesKeepBytesAndTimeAndRefuseWhatTheyMust) {
  ::utimbuf times{1600000000, 1600000000};
  ::utime(drive.path("datos/b.mdb").c_str(), &times);
  // The source name B.mdb differs in case from b.mdb on disk, and the copy still keeps the bytes
  // and the modified time.
  fs().copyFile(u"C:\\datos\\B.mdb", u"C:\\datos\\copia.mdb", false);
  EXPECT_EQ(drive.read("datos/copia.mdb"), "bb");
  EXPECT_EQ(fs().entry(u"C:\\datos\\copia.mdb")->modified, fs().entry(u"C:\\datos\\b.mdb")->modified);
  // With overwrite false, an existing destination fails with 58. A missing source gives 53, and a
  // missing destination folder gives 76.
  EXPECT_EQ(failureNumber([&] { fs().copyFile(u"C:\\datos\\b.mdb", u"C:\\datos\\copia.mdb", false); }), 58);
  EXPECT_EQ(failureNumber([&] { fs().copyFile(u"C:\\datos\\nada", u"C:\\datos\\x", true); }), 53);
  EXPECT_EQ(failureNumber([&] { fs().copyFile(u"C:\\datos\\b.mdb", u"C:\\nada\\x", true); }), 76);
  // Onto itself (whatever the case of the name) it would empty the file.
  EXPECT_EQ(failureNumber([&] { fs().copyFile(u"C:\\datos\\b.mdb", u"C:\\DATOS\\B.MDB", true); }), 70);
  // The refused self-copy left the source bytes untouched.
  EXPECT_EQ(drive.read("datos/b.mdb"), "bb");
}

TEST_F(FileSystemTest, MovesRemovalsAndFolders) {
  fs().move(u"C:\\datos\\notas.txt", u"C:\\datos\\Sub.mdb\\notas2.txt");
  EXPECT_EQ(drive.read("datos/Sub.mdb/notas2.txt"), "n");
  // The destination differs from Clientes.MDB only in case, so it counts as an existing file and
  // the move fails with 58.
  EXPECT_EQ(failureNumber([&] { fs().move(u"C:\\datos\\b.mdb", u"C:\\datos\\clientes.mdb"); }), 58);
  EXPECT_EQ(failureNumber([&] { fs().move(u"C:\\datos\\nada", u"C:\\datos\\x"); }), 53);
  fs().removeFile(u"C:\\datos\\b.mdb");
  EXPECT_FALSE(drive.exists("datos/b.mdb"));
  EXPECT_EQ(failureNumber([&] { fs().removeFile(u"C:\\datos\\b.mdb"); }), 53);
  // Removing a folder as if it were a file fails with 75, the same number as removeFolder on a
  // folder that is not empty.
  EXPECT_EQ(failureNumber([&] { fs().removeFile(u"C:\\datos"); }), 75);
  // A trailing separator is accepted when making a folder.
  fs().makeFolder(u"C:\\nueva\\");
  EXPECT_TRUE(fs().entry(u"C:\\nueva")->isFolder());
  EXPECT_EQ(failureNumber([&] { fs().makeFolder(u"C:\\nueva"); }), 58);
  EXPECT_EQ(failureNumber([&] { fs().makeFolder(u"C:\\no\\hay"); }), 76);
  EXPECT_EQ(failureNumber([&] { fs().removeFolder(u"C:\\datos"); }), 75);  // not empty
  fs().removeFolder(u"C:\\nueva");
  EXPECT_FALSE(drive.exists("nueva"));
  // A drive with no root gives 68, not the 76 of a missing folder.
  EXPECT_EQ(failureNumber([&] { fs().makeFolder(u"Q:\\x"); }), 68);
}

TEST_F(FileSystemTest, OpenFilesReadWriteAndTellWhatFails) {
  // A handle opened for writing refuses reads with 54, and a read handle refuses writes with the
  // same number. A second close does nothing.
  auto out = fs().open(u"C:\\datos\\nuevo.txt", FileOpenMode::Write);
  EXPECT_EQ(out->write("abc", 3), 3u);
  EXPECT_EQ(failureNumber([&] {
              char b[4];
              out->read(b, 4);
            }),
            54);
  out->close();
  out->close();  // again: nothing
  // A differently cased name reaches the same file, so the append lands after "abc".
  auto app = fs().open(u"C:\\datos\\NUEVO.txt", FileOpenMode::Append);
  app->write("de", 2);
  app->close();
  auto in = fs().open(u"C:\\datos\\nuevo.txt", FileOpenMode::Read);
  char buffer[16];
  // The string is built from the count that read returns, because the buffer is larger than the
  // file.
  EXPECT_EQ(std::string(buffer, in->read(buffer, sizeof buffer)), "abcde");
  EXPECT_EQ(in->length(), 5u);
  EXPECT_EQ(failureNumber([&] { in->write("x", 1); }), 54);
  EXPECT_EQ(failureNumber([&] { fs().open(u"C:\\datos\\nada.txt", FileOpenMode::Read); }), 53);
  EXPECT_EQ(failureNumber([&] { fs().open(u"C:\\nada\\x.txt", FileOpenMode::Write); }), 76);
  // CreateNew on an existing file gives 58, and opening a folder gives 75. Writing to a read-only
  // file gives 70, the same number as the refused self-copy.
  EXPECT_EQ(failureNumber([&] { fs().open(u"C:\\datos\\b.mdb", FileOpenMode::CreateNew); }), 58);
  EXPECT_EQ(failureNumber([&] { fs().open(u"C:\\datos", FileOpenMode::Read); }), 75);
  fs().setReadOnly(u"C:\\datos\\b.mdb", true);
  EXPECT_EQ(failureNumber([&] { fs().open(u"C:\\datos\\b.mdb", FileOpenMode::Write); }), 70);
}

TEST_F(FileSystemTest, AFullDiskIsToldWhenWriting) {
  // A default NativeFileSystem opens /dev/full as a native path. On Linux every write to that
  // device fails with no space left, and the test expects 61 for it.
  NativeFileSystem native;
  auto full = native.open(u"/dev/full", FileOpenMode::Write);
  EXPECT_EQ(failureNumber([&] { full->write("x", 1); }), 61);
}

TEST_F(FileSystemTest, DrivesReportTheFileSystemThatHoldsTheirRoot) {
  // The lowercase "c:" comes back as path "C:" and letter "C". The sizes must keep total ≥ free ≥
  // available.
  std::optional<DriveInfo> c = fs().drive(u"c:");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->path, u"C:");
  EXPECT_EQ(c->letter, u"C");
  EXPECT_TRUE(c->ready);
  EXPECT_GT(c->totalSize, 0);
  EXPECT_GE(c->totalSize, c->freeSpace);
  EXPECT_GE(c->freeSpace, c->availableSpace);
  EXPECT_FALSE(c->fileSystem.empty());
  EXPECT_GE(c->type, kDriveRemovable);
  EXPECT_LE(c->type, kDriveRam);
  // A drive with no root is absent, while an unmounted network share is present but not ready and
  // has no letter.
  EXPECT_FALSE(fs().drive(u"Q:"));
  // A network share whose folder is not mounted is there but not ready.
  std::optional<DriveInfo> red = fs().drive(u"\\\\servidor\\datos");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->path, u"\\\\servidor\\datos");
  EXPECT_EQ(red->letter, u"");
  EXPECT_FALSE(red->ready);
}

// The drive type comes from the file system type together with its source: network for nfs4 and
// cifs, RAM for tmpfs, CD-ROM for iso9660, fixed for overlay, and unknown when both are empty.
TEST(DriveTypeTest, FileSystemTypesGiveTheDriveTypes) {
  EXPECT_EQ(platform::detail::DriveTypeOf("nfs4", "srv:/x"), kDriveNetwork);
  EXPECT_EQ(platform::detail::DriveTypeOf("cifs", "//srv/x"), kDriveNetwork);
  EXPECT_EQ(platform::detail::DriveTypeOf("tmpfs", "tmpfs"), kDriveRam);
  EXPECT_EQ(platform::detail::DriveTypeOf("iso9660", "/dev/sr0-none"), kDriveCdRom);
  EXPECT_EQ(platform::detail::DriveTypeOf("overlay", "overlay"), kDriveFixed);
  EXPECT_EQ(platform::detail::DriveTypeOf("", ""), kDriveUnknown);
}

TEST(NativeFileSystemTest, TheLibraryFolderHasTheWindowsFormOfItsDrive) {
  NativeFileSystem::Roots roots;
  // With C: mapped to "/", every existing folder lies under C:, so the library folder must start
  // with "C:\" and end with "\". A root that does not exist gives an empty string.
  roots.drives[u'C'] = "/";
  NativeFileSystem fs(roots);
  const String folder = fs.libraryFolder();
  ASSERT_GE(folder.size(), 3u);
  EXPECT_EQ(folder.substr(0, 3), u"C:\\");
  EXPECT_EQ(folder.back(), u'\\');
  // Outside every drive root it has no Windows form.
  roots.drives[u'C'] = "/nonexistent-root";
  EXPECT_EQ(NativeFileSystem(roots).libraryFolder(), u"");
}

// Every way a name reaches the disk: a ".." above the drive's root is "path not found"
// and touches nothing outside it, a NUL is a bad name and never a shorter one; a ".."
// that stays inside works.
TEST_F(FileSystemTest, NamesStayInsideTheirDriveAndWhole) {
  // The name is a sibling of the drive root, unique to this drive, so the check after the loop can
  // show that nothing was created outside.
  const std::string outside = "escaped-" + std::filesystem::path(drive.root).filename().string();
  const String climbing = u"C:\\datos\\..\\..\\" + fromUtf8(outside);
  // The length 19 keeps the NUL and ".txt" inside the string.
  const String withNul = String(u"C:\\datos\\b.mdb\0.txt", 19);  // b.mdb exists: the cut name would be found
  const struct {
    const char* what;
    std::function<void(FileSystem&, const String&)> use;
  } uses[] = {
      {"nativePath", [](FileSystem& f, const String& n) { f.nativePath(n); }},
      {"entry", [](FileSystem& f, const String& n) { f.entry(n); }},
      {"search", [](FileSystem& f, const String& n) { f.search(n, vbNormal); }},
      {"open to write", [](FileSystem& f, const String& n) { f.open(n, FileOpenMode::Write); }},
      {"open to read", [](FileSystem& f, const String& n) { f.open(n, FileOpenMode::Read); }},
      {"copy to", [](FileSystem& f, const String& n) { f.copyFile(u"C:\\datos\\b.mdb", n, true); }},
      {"copy from", [](FileSystem& f, const String& n) { f.copyFile(n, u"C:\\datos\\copia.mdb", true); }},
      {"move to", [](FileSystem& f, const String& n) { f.move(u"C:\\datos\\notas.txt", n); }},
      {"make folder", [](FileSystem& f, const String& n) { f.makeFolder(n); }},
      {"remove file", [](FileSystem& f, const String& n) { f.removeFile(n); }},
      {"read-only", [](FileSystem& f, const String& n) { f.setReadOnly(n, true); }},
  };
  // Every operation must refuse the climbing name with 76 and the NUL name with 52. SCOPED_TRACE
  // names the operation that did not.
  for (const auto& use : uses) {
    SCOPED_TRACE(use.what);
    EXPECT_EQ(failureNumber([&] { use.use(fs(), climbing); }), 76);
    EXPECT_EQ(failureNumber([&] { use.use(fs(), withNul); }), 52);
  }
  // After all the refusals nothing exists outside the root, the sources keep their bytes, and
  // "copy from" created no copy.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(drive.root).parent_path() / outside));
  EXPECT_EQ(drive.read("datos/b.mdb"), "bb");
  EXPECT_EQ(drive.read("datos/notas.txt"), "n");
  EXPECT_FALSE(drive.exists("datos/copia.mdb"));

  // Inside the drive, ".." is the folder above.
  fs().open(u"C:\\datos\\Sub.mdb\\..\\..\\nuevo.txt", FileOpenMode::Write)->close();
  EXPECT_TRUE(drive.exists("nuevo.txt"));
  EXPECT_EQ(fs().entry(u"C:\\datos\\sub.mdb\\..\\B.MDB")->name, u"b.mdb");
  // C:\nada does not exist, yet nada\..\datos still finds notas.txt, so ".." is resolved on the
  // name before the disk is looked at.
  EXPECT_EQ(fs().search(u"C:\\nada\\..\\datos\\*.txt", vbNormal).size(), 1u);
}

}  // namespace
}  // namespace brelmix::test
