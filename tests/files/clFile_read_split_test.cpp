// clFile splitting the lines it reads: the line read is split from its Windows-1252 bytes,
// and what the host sees (fields, FilDato, the fields kept across lines, the reports) is
// what the same line set as text gives. Also the byte split against the text split.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "brelmix/clFile.hpp"
#include "files/field_split.hpp"
#include "frame/module_state.hpp"
#include "runtime/cp1252.hpp"
#include "tests/files/FilesFixture.hpp"

namespace brelmix::test {
namespace {

using Fields = std::vector<String>;

class ClFileReadSplitTest : public FilesTest {
 protected:
  Fields FieldsOf(clFile& file, int16_t count) {
    Fields out;
    for (int16_t i = 0; i < count; ++i) out.push_back(file.FilArrCampos(i));
    return out;
  }
  clFile f;
};

TEST_F(ClFileReadSplitTest, TheLinesReadSplitAsTheirText) {
  drive.write("mov.txt",
              "10;Jos\xE9 Mu\xF1oz;;3.500,00\r\n"
              "\x80"
              "20\x80"
              "x\x9F;;\r\n"
              "   \r\n"
              "001  CAJA   GENERAL   \r\n"
              "a,b,\r\n"
              "fin");
  f.AbrirArchivo(u"C:\\mov.txt", 1, false);
  f.LeerLinea();
  f.SeparaCampos(59);
  EXPECT_EQ(FieldsOf(f, 5), (Fields{u"10", u"José Muñoz", u"", u"3.500,00", u""}));
  EXPECT_EQ(f.FilDato(), u"10;José Muñoz;;3.500,00");

  f.LeerLinea();  // the fields of the last split stay until the next split
  EXPECT_EQ(f.FilArrCampos(1), u"José Muñoz");
  f.SeparaCampos(128);  // the euro sign, byte 0x80
  EXPECT_EQ(FieldsOf(f, 4), (Fields{u"", u"20", u"xŸ;;", u""}));
  f.SeparaCampos(59);  // split again: the last field keeps its final separator
  EXPECT_EQ(FieldsOf(f, 3), (Fields{u"€20€xŸ", u";", u""}));

  f.LeerLinea();  // blanks only: no fields
  f.SeparaCampos(59);
  EXPECT_EQ(f.FilArrCampos(0), u"");

  f.LeerLinea();
  f.SeparaEspacios(2);
  EXPECT_EQ(f.FilDato(), u"001  CAJA   GENERAL");
  EXPECT_EQ(FieldsOf(f, 5), (Fields{u"001", u"CAJA", u"", u"GENERAL", u""}));

  f.LeerLinea();
  f.FilDato(u"x,y");  // a line set by the host is split as set
  f.SeparaCampos(44);
  EXPECT_EQ(FieldsOf(f, 3), (Fields{u"x", u"y", u""}));

  f.LeerLinea();
  f.SeparaCampos(44);
  EXPECT_EQ(FieldsOf(f, 2), (Fields{u"fin", u""}));
  EXPECT_TRUE(f.FilEof());
  f.LeerLinea();  // at the end: FilDato "", the fields stay
  EXPECT_EQ(f.FilDato(), u"");
  EXPECT_EQ(f.FilArrCampos(0), u"fin");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFileReadSplitTest, AFailedSplitOfALineReadReportsItsText) {
  detail::mdTool().gNomModulo = u"M";
  drive.write("mal.txt", "A\xF1o;5\r\n");
  f.AbrirArchivo(u"C:\\mal.txt", 1, false);
  f.LeerLinea();
  f.SeparaCampos(300);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, Report(5, u"Separa campos:Año;5", u"M"));
  EXPECT_EQ(f.FilArrCampos(0), u"");
}

TEST_F(ClFileReadSplitTest, ALineReadIsWrittenAsItsText) {
  drive.write("origen.txt", "A\xF1o;\x80;5\r\n");
  clFile destino;
  f.AbrirArchivo(u"C:\\origen.txt", 1, false);
  destino.AbrirArchivo(u"C:\\destino.txt", 2, false);
  f.LeerLinea();
  f.SeparaCampos(59);
  destino.EscribirLinea(f.FilDato(), true);
  EXPECT_EQ(drive.read("destino.txt"), "A\xF1o;\x80;5\r\n");
}

// Lines of random bytes (separators, blanks, the bytes the code page maps elsewhere) split
// from their bytes and from their text give the same fields, at every length the block
// scans meet.
TEST(FieldSplitBytesTest, BytesSplitAsTheirText) {
  std::mt19937 random(28);
  const char alphabet[] = {';', ',', ' ', 'a', 'Z', '\x80', '\x81', '\x9F', '\xA0', '\xFF', '\t', '\0'};
  const int32_t codes[] = {59, 44, 32, 9, 0, 128, 129, 159, 160, 255};
  files::FieldList fromText, fromBytes;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(static_cast<size_t>(random() % 100), ' ');
    for (char& b : bytes) b = alphabet[random() % sizeof alphabet];
    const String text = rt::FromCp1252(bytes);
    for (const int32_t code : codes) {
      files::SplitAtSeparator(text, code, fromText);
      files::SplitAtSeparator(bytes, code, fromBytes);
      ASSERT_EQ(fromBytes.size(), fromText.size()) << round << " " << code;
      for (size_t i = 0; i < fromText.size(); ++i)
        ASSERT_EQ(fromBytes.text(i), String(fromText[i])) << round << " " << code << " " << i;
    }
  }
}

}  // namespace
}  // namespace brelmix::test
