/*
 * Tests the keyboard helpers CopiarTexto and PegarTexto against a clipboard that can be made to
 * fail. It also tests JoinGridCaptions against a grid double answered by member name and
 * ColumnWidth's rounding and overflow. Finally it reaches the helpers and the window classes by
 * name, through late binding and CreateObject.
 */
#include <gtest/gtest.h>

#include "brelmix/Clipboard.hpp"
#include "brelmix/clFunc.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"
#include "windows/grid_helpers.hpp"

namespace brelmix::test {
namespace {

// A clipboard that can be told to fail.
class TestClipboard : public Clipboard {
 public:
  // The check runs first, so a failing clipboard raises before anything is cleared or counted.
  void clear() override {
    check();
    text_.clear();
    ++clears;
  }
  // setText never fails, so a test can seed the text while the clipboard is failing. Failures come
  // only from clear and text.
  void setText(StringView t) override { text_ = String(t); }
  String text() const override {
    check();
    return text_;
  }
  bool failing = false;
  int clears = 0;

 private:
  void check() const {
    // The paste report below shows this error as "Error No. 70".
    if (failing) raise(errPermissionDenied);
  }
  String text_;
};

// A host grid reached by member name: Columns, Columns.Count and Columns(i).Caption.
class Column : public Object {
 public:
  explicit Column(String caption) : caption_(std::move(caption)) {}
  // Only Caption answers. Any other member raises errNoSuchMember, which is how a plain column
  // fails when used as a grid.
  Value Invoke(StringView name, CallKind, std::span<Value>) override {
    if (name == u"Caption") return Value(caption_);
    raise(errNoSuchMember);
  }

 private:
  String caption_;
};

class Grid : public Object {
 public:
  explicit Grid(std::vector<String> captions) : captions_(std::move(captions)) {}
  // Columns with no argument returns an object that answers Count. With an index it returns the
  // zero-based column, and `at` throws for an index out of range. The call kind is ignored.
  Value Invoke(StringView name, CallKind, std::span<Value> args) override {
    if (name != u"Columns") raise(errNoSuchMember);
    if (args.empty()) return Value(std::shared_ptr<Object>(std::make_shared<Count>(captions_.size())));
    return Value(std::shared_ptr<Object>(std::make_shared<Column>(captions_.at(static_cast<size_t>(CLng(args[0]))))));
  }

 private:
  struct Count : Object {
    // The count is narrowed to int32_t, the integer kind the Count member returns.
    explicit Count(size_t n) : n(static_cast<int32_t>(n)) {}
    Value Invoke(StringView name, CallKind, std::span<Value>) override {
      if (name == u"Count") return Value(n);
      raise(errNoSuchMember);
    }
    int32_t n;
  };
  std::vector<String> captions_;
};

class ClipboardKeysTest : public PlatformTest {
 protected:
  // Installs the failing-capable clipboard for the test and removes it afterwards, so other tests
  // do not see it.
  ClipboardKeysTest() : clip(std::make_shared<TestClipboard>()) { platform::setClipboard(clip); }
  ~ClipboardKeysTest() override { platform::setClipboard(nullptr); }
  std::shared_ptr<TestClipboard> clip;
  clFunc f;
};

TEST_F(ClipboardKeysTest, TheCopyKeysPutTheTextOnTheClipboard) {
  struct Case {
    int16_t key, shift;
    bool copies;
  };
  // Each case gives a key, a shift value and whether the text is copied. Key 122 copies under both
  // shift values tried, while 67 copies only with shift 2.
  for (const Case& c : {Case{67, 2, true}, Case{99, 2, true}, Case{122, 0, true}, Case{122, 7, true},
                        Case{67, 3, false}, Case{67, 0, false}, Case{86, 2, false}, Case{123, 0, false}}) {
    // The clipboard is reseeded on every pass, so a case that does not copy leaves "antes"
    // visible.
    clip->setText(u"antes");
    f.CopiarTexto(c.key, c.shift, u"Código 12");
    EXPECT_EQ(clip->text(), c.copies ? u"Código 12" : u"antes") << c.key << "/" << c.shift;
  }
}

TEST_F(ClipboardKeysTest, ThePasteKeysReturnTheClipboardText) {
  clip->setText(u"Saldo");
  struct Case {
    int16_t key, shift;
    bool pastes;
  };
  for (const Case& c : {Case{86, 2, true}, Case{118, 2, true}, Case{123, 0, true}, Case{86, 0, false},
                        Case{86, 6, false}, Case{67, 2, false}, Case{122, 0, false}})
    EXPECT_EQ(f.PegarTexto(c.key, c.shift), c.pastes ? u"Saldo" : u"") << c.key << "/" << c.shift;
  clip->clear();
  // After a clear, even a paste key returns the empty clipboard text.
  EXPECT_EQ(f.PegarTexto(123, 0), u"");
}

TEST_F(ClipboardKeysTest, ClipboardFailuresAreReported) {
  // Neither call raises. Each shows a box with flags 17 and a prompt naming its action, and the
  // failed paste returns "".
  clip->failing = true;
  f.CopiarTexto(67, 2, u"x");
  EXPECT_EQ(f.PegarTexto(86, 2), u"");
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_NE(box->shown[0].prompt.find(u" Copiar Módulo: Functions Library"), String::npos);
  EXPECT_NE(box->shown[1].prompt.find(u" Pegar Módulo: Functions Library"), String::npos);
  EXPECT_EQ(box->shown[1].title, u"Error No. 70");
}

TEST(GridCaptions, JoinWithSeparatorsOnceTheTextIsNotBlank) {
  struct Case {
    std::vector<String> captions;
    const char16_t* joined;
  };
  // Separators begin only once the joined text is not blank. Trace of the fourth case: " " gives "
  // "; "" adds nothing, since " " is blank; "Saldo" is appended with no separator, giving "
  // Saldo"; then ";Fin".
  const Case cases[] = {
      {{u"Código", u"Nombre", u"Saldo"}, u"Código;Nombre;Saldo"},
      {{u"", u"Nombre"}, u"Nombre"},
      {{u"Código", u"", u"Saldo"}, u"Código;;Saldo"},
      {{u" ", u"", u"Saldo", u"Fin"}, u" Saldo;Fin"},
      {{}, u""},
  };
  for (const Case& c : cases) {
    Grid grid(c.captions);
    // The separator is a character code; 59 produces the ";" seen in these results.
    EXPECT_EQ(windows::JoinGridCaptions(grid, 59), c.joined);
  }
  Grid accented({u"Año", u"Mes"});
  EXPECT_EQ(windows::JoinGridCaptions(accented, 0xA7), u"Año§Mes");  // an ANSI code
}

TEST(GridCaptions, FailuresReachTheCaller) {
  Grid grid({u"Código", u"Nombre"});
  // Code 300 fails only when a separator is actually needed. The single-column grid never needs
  // one, so it succeeds.
  EXPECT_EQ(failureNumber([&] { windows::JoinGridCaptions(grid, 300); }), errInvalidCall);
  Grid single({u"Código"});
  EXPECT_EQ(windows::JoinGridCaptions(single, 300), u"Código");  // the code is never used
  Column notAGrid(u"x");
  EXPECT_EQ(failureNumber([&] { windows::JoinGridCaptions(notAGrid, 59); }), errNoSuchMember);
}

// The results fit width times percent over 100, with halves rounded to even. For example, 5·50/100
// = 2.5 gives 2 and 7·50/100 = 3.5 gives 4. 2147483647·200/100 exceeds the long range and raises
// errOverflow.
TEST(ColumnWidth, RoundsHalvesToEvenAndOverflowsBeyondLong) {
  EXPECT_EQ(windows::ColumnWidth(9000, 25), 2250);
  EXPECT_EQ(windows::ColumnWidth(5, 50), 2);
  EXPECT_EQ(windows::ColumnWidth(7, 50), 4);
  EXPECT_EQ(windows::ColumnWidth(-7, 50), -4);
  EXPECT_EQ(failureNumber([] { windows::ColumnWidth(2147483647, 200); }), errOverflow);
}

class WindowsByNameTest : public LateBoundTest {};

TEST_F(WindowsByNameTest, TheHelpersAndTheWindowClassesAnswerByName) {
  auto grid = std::make_shared<Grid>(std::vector<String>{u"Código", u"Nombre"});
  // Code 44 gives the comma separator.
  EXPECT_EQ(call(u"GetCaptionGrid", {Value(std::shared_ptr<Object>(grid)), Value(int16_t{44})}),
            Value(u"Código,Nombre"));
  EXPECT_EQ(failureNumber([&] {
              call(u"GetCaptionGrid", {Value(std::shared_ptr<Object>()), Value(int16_t{44})});
            }),
            errObjectNotSet);
  // The percent arrives as the text "25" and is converted.
  EXPECT_EQ(call(u"AnchoColumna", {Value(int32_t{9000}), Value(u"25")}), Value(int32_t{2250}));
  EXPECT_EQ(failureNumber([&] { call(u"AnchoColumna", {Value(int32_t{2147483647}), Value(200.0)}); }), errOverflow);

  auto bar = CreateObject(u"Brelmix.clBarPgs");
  std::vector<Value> none;
  EXPECT_EQ(bar->Invoke(u"BarCargado", CallKind::PropertyGet, none), Value(false));
  std::vector<Value> start = {Value(u"Copia"), Value(int32_t{4})};
  bar->Invoke(u"IniciarBar", CallKind::Method, start);  // the rest omitted
  bar->Invoke(u"Incrementar", CallKind::Method, none);
  // One Incrementar after starting with 4 gives 25.
  EXPECT_EQ(bar->Invoke(u"BarValor", CallKind::PropertyGet, none), Value(int32_t{25}));
  EXPECT_EQ(bar->Invoke(u"BarCargado", CallKind::PropertyGet, none), Value(true));

  auto msg = CreateObject(u"Brelmix.clMssge");
  std::vector<Value> text = {Value(u"Hola")};
  msg->Invoke(u"MgTexto", CallKind::PropertyLet, text);
  EXPECT_EQ(msg->Invoke(u"MgTexto", CallKind::PropertyGet, none), Value(u"Hola"));

  auto pal = CreateObject(u"Brelmix.clPaleta");
  // This fixture installs no displays, so the dialog cannot open and palColor stays at its initial
  // 0.
  pal->Invoke(u"ShowPaleta", CallKind::Method, none);  // no display: no choice
  EXPECT_EQ(pal->Invoke(u"palColor", CallKind::PropertyGet, none), Value(int32_t{0}));

  auto visor = CreateObject(u"Brelmix.clVisFot");
  std::vector<Value> folder = {Value(u"C:\\fotos")};
  visor->Invoke(u"VisRuta", CallKind::PropertyLet, folder);
  visor->Invoke(u"ShowVisor", CallKind::Method, none);  // all "??"; no files: nothing
  EXPECT_EQ(visor->Invoke(u"VisRuta", CallKind::PropertyGet, none), Value(u"C:\\fotos"));
  EXPECT_EQ(visor->Invoke(u"VisEsLoad", CallKind::PropertyGet, none), Value(false));
}

}  // namespace
}  // namespace brelmix::test
