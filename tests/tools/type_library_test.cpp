// The type library's IDL compiled by widl into a type library, and the library read back:
// what a COM client sees of the classes, their members and their parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automation/idl.hpp"
#include "automation/registry.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

namespace fs = std::filesystem;

// What the IDL imports from the platform's SDK (oaidl.idl, stdole2.tlb), declared as far as
// the Brelmix IDL uses it: widl's cross packages ship no SDK of IDL files. widl knows the
// automation types by their names (BSTR, VARIANT, CURRENCY, ...), whatever they alias.
constexpr const char* kOaidl = R"(typedef long HRESULT;
typedef wchar_t *BSTR;
typedef short VARIANT_BOOL;
typedef double DATE;
typedef struct tagCY { hyper int64; } CURRENCY;
typedef struct tagVARIANT { unsigned short vt; unsigned short r1, r2, r3; hyper data; hyper more; } VARIANT;
typedef struct _GUID { unsigned long Data1; unsigned short Data2, Data3; unsigned char Data4[8]; } GUID;
[object, uuid(00000000-0000-0000-C000-000000000046), pointer_default(unique)]
interface IUnknown {
  HRESULT QueryInterface([in] GUID *iid, [out] void **object);
  unsigned long AddRef();
  unsigned long Release();
}
[object, uuid(00020400-0000-0000-C000-000000000046), pointer_default(unique)]
interface IDispatch : IUnknown {
  HRESULT GetTypeInfoCount([out] unsigned int *count);
}
)";
// Compiled first into stdole2.tlb in the work directory, which the second widl run names with -L
// ".". Its import of oaidl.idl is found through -I ".".
constexpr const char* kStdole = R"(import "oaidl.idl";
[uuid(00020430-0000-0000-C000-000000000046), version(2.0)]
library stdole { interface IUnknown; interface IDispatch; };
)";

// These are the standard OLE Automation values: TKIND_DISPATCH and TKIND_COCLASS,
// PARAMFLAG_FIN/FOUT/FOPT/FHASDEFAULT, and VT_I2 and VT_BSTR.
enum : int { kFuncsKindDispatch = 4, kKindCoclass = 5 };
enum : int { kIn = 1, kOut = 2, kOptional = 0x10, kHasDefault = 0x20 };
enum : int { kVtI2 = 2, kVtBstr = 8 };

// defaultValue holds the VARTYPE and the value as text, for example {kVtI2, "2"}.
struct Param {
  std::string name;
  int flags = 0;
  std::optional<std::pair<int, std::string>> defaultValue;  // its type and value as text
};
struct Function {
  std::string name;
  int32_t memberId = 0;
  int invokeKind = 0;  // 1 method, 2 get, 4 put, 8 put by reference
  std::vector<Param> params;
};
// kind is the low four bits of the type entry's first word, compared with kFuncsKindDispatch and
// kKindCoclass.
struct TypeInfo {
  std::string name;
  int kind = 0;
  std::vector<Function> functions;
};

// A type library in the MSFT format that widl and MIDL write, read as far as these tests
// look: each type's name and kind, each function's name, member id, kind and parameters.
class TypeLibrary {
 public:
  // count is read at 0x20. The segment directory follows the 0x54-byte header, one 4-byte word per
  // type, and four more bytes when bit 0x100 of the word at 0x14 is set. Directory entries are 16
  // bytes each, and each starts with its segment's offset: types in the first entry, names in the
  // eighth and values in the twelfth. Type entries are 0x64 bytes each.
  explicit TypeLibrary(std::string bytes) : b_(std::move(bytes)) {
    if (i32(0) != 0x5446534D) throw std::runtime_error("not a type library");
    const int count = i32(0x20);
    const size_t segments = 0x54 + 4 * count + ((i32(0x14) & 0x100) ? 4 : 0);
    typeInfos_ = i32(segments), names_ = i32(segments + 7 * 16), data_ = i32(segments + 11 * 16);
    for (int i = 0; i < count; ++i) types.push_back(typeInfo(typeInfos_ + 0x64 * i));
  }
  // Gives the first type with that name, or nullptr.
  const TypeInfo* find(const std::string& name) const {
    for (const TypeInfo& t : types)
      if (t.name == name) return &t;
    return nullptr;
  }
  std::vector<TypeInfo> types;

 private:
  // memcpy reads without assuming alignment. The word is taken in the host's byte order.
  int32_t i32(size_t at) const {
    int32_t v;
    std::memcpy(&v, b_.data() + at, 4);
    return v;
  }
  int16_t i16(size_t at) const {
    int16_t v;
    std::memcpy(&v, b_.data() + at, 2);
    return v;
  }
  // At a name's offset, the word at +8 holds the length in its low byte and the text starts at
  // +12. A negative offset gives "".
  std::string name(int32_t offset) const {
    return offset < 0 ? "" : b_.substr(names_ + offset + 12, i32(names_ + offset + 8) & 0xFF);
  }
  // The type entry holds the name offset at +0x34, the counts at +0x18 (functions in the low 16
  // bits, variables in the high) and the function block at +4. The block starts with its byte
  // size. After the records come the member ids of functions and variables, then their name
  // offsets, so function f's name sits at ids + 4·(functions + variables + f). Within a record of
  // length L with c parameters, the parameter entries are the last 12·c bytes. When flag 0x1000 is
  // set, c default words precede them: for c = 3, p = 0 takes its default at L−48 and its entry at
  // L−36.
  TypeInfo typeInfo(size_t at) const {
    TypeInfo t{name(i32(at + 0x34)), i32(at) & 0xF, {}};
    const int functions = i32(at + 0x18) & 0xFFFF, variables = (i32(at + 0x18) >> 16) & 0xFFFF;
    const size_t block = i32(at + 4);
    // A type without functions, such as a coclass, has no function block to read.
    if (functions == 0) return t;
    const size_t ids = block + 4 + i32(block);
    size_t record = block + 4;
    for (int f = 0; f < functions; ++f) {
      const size_t length = i32(record) & 0xFFFF;
      const int flags = i32(record + 0x10), count = i16(record + 0x14);
      Function fn{name(i32(ids + 4 * (functions + variables + f))), i32(ids + 4 * f), (flags >> 3) & 0xF, {}};
      for (int p = 0; p < count; ++p) {
        const size_t info = record + length - 12 * (count - p);
        Param param{name(i32(info + 4)), i32(info + 8), std::nullopt};
        if ((param.flags & kHasDefault) && (flags & 0x1000))
          param.defaultValue = value(i32(record + length - 16 * count + 4 * p));
        fn.params.push_back(std::move(param));
      }
      t.functions.push_back(std::move(fn));
      record += length;
    }
    return t;
  }
  // A negative word packs the value in itself: the type is in bits 26–30, and the value is the low
  // 16 bits sign-extended for VT_I2, so 0xFFFF gives -1, or otherwise the low 26 bits. Any other
  // word is an offset into the values segment, holding a 2-byte type and then a length word with
  // the text at +6 for BSTR, 2 bytes for I2, or 4 bytes otherwise.
  std::pair<int, std::string> value(int32_t v) const {
    if (v < 0) {  // packed in the word
      const int type = (v >> 26) & 0x1F;
      return {type, std::to_string(type == kVtI2 ? int{static_cast<int16_t>(v & 0xFFFF)} : v & 0x3FFFFFF)};
    }
    const int type = i16(data_ + v);
    if (type == kVtBstr) return {type, b_.substr(data_ + v + 6, i32(data_ + v + 2))};
    if (type == kVtI2) return {type, std::to_string(i16(data_ + v + 2))};
    return {type, std::to_string(i32(data_ + v + 2))};
  }

  std::string b_;
  size_t typeInfos_ = 0, names_ = 0, data_ = 0;  // the segments of the types, names and values
};

// Tries the cross-compiler names first, in order, through the shell's command -v, and gives ""
// when none is found.
std::string widl() {
  for (const char* name : {"x86_64-w64-mingw32-widl", "i686-w64-mingw32-widl", "widl"})
    if (std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0) return name;
  return "";
}

// The IDL of the process's classes (the library's and the tests' Sonda, whose Duplicar
// takes its argument by reference) compiled by widl, once for the whole program.
const TypeLibrary* compiled(std::string& failure) {
  // The lambda runs once, on the first call, and both statics are kept for the rest of the
  // program. Every call copies the same reason into failure. --nostdinc and -I/-L "." leave widl
  // only the files written here. The first widl run truncates widl.log and the second appends to
  // it, so a failure shows the log of both.
  static std::string why;
  static const std::optional<TypeLibrary> library = []() -> std::optional<TypeLibrary> {
    const std::string program = widl();
    if (program.empty()) {
      why = "widl is not installed (package mingw-w64-tools, scripts/setup.sh)";
      return std::nullopt;
    }
    const fs::path dir = fs::path(::testing::TempDir()) / ("brelmix_idl_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "oaidl.idl") << kOaidl;
    std::ofstream(dir / "stdole2.idl") << kStdole;
    std::ofstream(dir / "brelmix.idl") << automation::typeLibraryIdl(automation::classTable());
    const std::string d = shellQuoted(dir.string());
    const std::string base = "cd " + d + " && " + program + " --nostdinc -I . -L . -t ";
    const std::string log = (dir / "widl.log").string();
    if (std::system((base + "-o stdole2.tlb stdole2.idl >widl.log 2>&1").c_str()) != 0 ||
        std::system((base + "-o brelmix.tlb brelmix.idl >>widl.log 2>&1").c_str()) != 0) {
      why = "widl failed:\n" + readWholeFile(log);
      return std::nullopt;
    }
    return TypeLibrary(readWholeFile((dir / "brelmix.tlb").string()));
  }();
  failure = why;
  return library ? &*library : nullptr;
}

// A missing widl skips the test. Any other failure, such as widl rejecting the IDL, fails it with
// the log.
#define COMPILED_OR_SKIP(lib)                                              \
  std::string failure;                                                     \
  const TypeLibrary* lib = compiled(failure);                              \
  if (!lib && contains(failure, "not installed")) GTEST_SKIP() << failure; \
  ASSERT_NE(lib, nullptr) << failure

// Each form of a member (method, get, let, set) becomes a function entry of its own, so a property
// with get and let counts as two. Only classes whose identifier starts with "Brelmix." get a
// coclass, so the tests' Pruebas.Sonda has a dispinterface and nothing more.
TEST(TypeLibraryTest, EveryClassHasItsDispinterfaceAndEachLibraryClassItsCoclass) {
  COMPILED_OR_SKIP(lib);
  for (const auto& c : automation::classTable().classes()) {
    const std::string name = toUtf8(c->name);
    SCOPED_TRACE(name);
    const TypeInfo* dispinterface = lib->find("_" + name);
    ASSERT_NE(dispinterface, nullptr);
    EXPECT_EQ(dispinterface->kind, kFuncsKindDispatch);
    size_t forms = 0;
    for (const auto& m : c->members) forms += bool(m.method) + bool(m.get) + bool(m.let) + bool(m.set);
    EXPECT_EQ(dispinterface->functions.size(), forms);
    const TypeInfo* coclass = lib->find(name);
    if (toUtf8(c->progId).starts_with("Brelmix.")) {
      ASSERT_NE(coclass, nullptr);
      EXPECT_EQ(coclass->kind, kKindCoclass);
    } else {
      EXPECT_EQ(coclass, nullptr);
    }
  }
}

// The id of Fmto is checked against dispatchId of "FMTO", so ids are expected not to depend on
// letter case. FunSeparador must appear exactly as a get (2) and a put (4) that share one id, with
// no put by reference.
TEST(TypeLibraryTest, MembersKeepTheirNamesDispatchIdsAndPropertyForms) {
  COMPILED_OR_SKIP(lib);
  const TypeInfo* clFunc = lib->find("_clFunc");
  ASSERT_NE(clFunc, nullptr);
  std::map<int, int32_t> funSeparador;  // the property's forms and their ids
  for (const Function& f : clFunc->functions) {
    if (f.name == "Fmto") {
      EXPECT_EQ(f.memberId, automation::dispatchId(u"FMTO"));
    }
    if (f.name == "FunSeparador") funSeparador[f.invokeKind] = f.memberId;
  }
  const int32_t id = automation::dispatchId(u"FunSeparador");
  EXPECT_EQ(funSeparador, (std::map<int, int32_t>{{2, id}, {4, id}}));
}

struct ParamRow {
  const char* name;
  const char* type;
  const char* member;
  const char* param;
  int flags;
  std::optional<std::pair<int, std::string>> defaultValue;
};

class TypeLibraryParamTest : public ::testing::TestWithParam<ParamRow> {};

// found points into the library kept for the whole program, so it stays valid. When several forms
// of a member have the parameter, the last one found is checked.
TEST_P(TypeLibraryParamTest, CarriesItsDirectionOptionalityAndDefault) {
  COMPILED_OR_SKIP(lib);
  const ParamRow& row = GetParam();
  const TypeInfo* type = lib->find(row.type);
  ASSERT_NE(type, nullptr);
  const Param* found = nullptr;
  for (const Function& f : type->functions)
    if (f.name == row.member)
      for (const Param& p : f.params)
        if (p.name == row.param) found = &p;
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->flags, row.flags);
  EXPECT_EQ(found->defaultValue, row.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypeLibraryParamTest,
    ::testing::Values(ParamRow{"by_reference", "_Sonda", "Duplicar", "n", kIn | kOut, std::nullopt},
                      ParamRow{"required", "_Sonda", "Unir", "a", kIn, std::nullopt},
                      ParamRow{"optional_text", "_Sonda", "Unir", "separador", kIn | kOptional | kHasDefault,
                               std::pair{kVtBstr, std::string("-")}},
                      ParamRow{"optional_integer", "_Sonda", "Unir", "veces", kIn | kOptional | kHasDefault,
                               std::pair{kVtI2, std::string("2")}},
                      ParamRow{"library_optional_text", "_clFunc", "QryAddWhere", "valor2",
                               kIn | kOptional | kHasDefault, std::pair{kVtBstr, std::string("??")}},
                      ParamRow{"library_negative_default", "_clFunc", "GetNumAutoriza", "factor",
                               kIn | kOptional | kHasDefault, std::pair{kVtI2, std::string("-1")}},
                      // A Variant left out is Empty, which IDL has no constant for: optional alone.
                      ParamRow{"optional_variant", "_clToolIni", "Inicializar", "valor1", kIn | kOptional,
                               std::nullopt}),
    [](const ::testing::TestParamInfo<ParamRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelmix::test
