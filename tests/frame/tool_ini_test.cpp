/*
 * Tests clToolIni and the host settings object that it keeps in the per-thread module state as
 * gObjParametros. Inicializar hands the host three values and then each dictionary pair as text in
 * insertion order, and reports any failure in a box. SetArryParam forwards to the host. clFunc
 * reads its engine and date-format codes from the host when it is created, and fails if there is
 * none. RecordingHost captures each call so the tests can see what arrives. Further tests cover
 * the thread's host settings factory, the default ParametrosHost, per-thread state and DirWindows.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "binding/convert.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/HostSettingsFactory.hpp"
#include "brelmix/SystemFolder.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/DirWindows.hpp"
#include "frame/module_state.hpp"
#include "tests/support/Failure.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

using detail::mdTool;

// A host settings object that records what it is handed.
class RecordingHost : public HostSettings {
 public:
  // One AgregarParametro call: the key and value as text, and whether this pair was the first of
  // the batch.
  struct Pair {
    String clave, valor;
    bool primero;
  };
  void AgregarParametro(const String& c, const String& v, bool p) override { pairs.push_back({c, v, p}); }
  void IniciarParametros(const Value& a, const Value& b, const Value& c) override {
    ++iniciar;
    valores = {a, b, c};
  }
  int32_t MotorBaseDatos() const override { return motor; }
  int32_t FormatoFechaSql() const override { return formato; }
  void FijarArryParam(int16_t a, int16_t b) override { arry = {a, b}; }

  std::vector<Pair> pairs;
  std::vector<Value> valores;
  int iniciar = 0;
  int32_t motor = 2, formato = 3;
  std::pair<int16_t, int16_t> arry{0, 0};
};

class ToolIniTest : public PlatformTest {
 protected:
  std::shared_ptr<RecordingHost> installRecorder() {
    auto host = std::make_shared<RecordingHost>();
    // Replacing gObjParametros is all it takes for the Inicializar, SetArryParam and clFunc calls
    // below to reach the recorder instead of the fixture's object.
    mdTool().gObjParametros = host;
    return host;
  }
};

TEST_F(ToolIniTest, EmptyDictionaryOnlyPassesTheThreeValues) {
  auto host = installRecorder();
  // With an empty dictionary, IniciarParametros still runs once with the three values as given,
  // the empty Value included, and AgregarParametro is never called.
  toolIni->Inicializar({}, Value(int16_t{1}), Value(u"b"), Value());
  EXPECT_EQ(host->iniciar, 1);
  EXPECT_EQ(host->valores, (std::vector<Value>{Value(int16_t{1}), Value(u"b"), Value()}));
  EXPECT_TRUE(host->pairs.empty());
}

TEST_F(ToolIniTest, PassesEveryPairAsTextInInsertionOrderFirstOneMarked) {
  auto host = installRecorder();
  toolIni->Inicializar({{Value(u"Empresa"), Value(u"ACME")},
                        {Value(int32_t{7}), Value(2.5)},
                        {Value(u"Corte"), Value(Date::fromParts(2024, 3, 5))}});
  ASSERT_EQ(host->pairs.size(), 3u);
  EXPECT_EQ(host->pairs[0].clave, u"Empresa");
  EXPECT_TRUE(host->pairs[0].primero);
  // The numeric key 7 and the value 2.5 arrive as the texts 7 and 2.5, and the date of the third
  // pair arrives as day/month/year.
  EXPECT_EQ(host->pairs[1].clave, u"7");
  EXPECT_EQ(host->pairs[1].valor, u"2.5");
  EXPECT_FALSE(host->pairs[1].primero);
  EXPECT_EQ(host->pairs[2].valor, u"05/03/2024");
  EXPECT_FALSE(host->pairs[2].primero);
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ToolIniTest, AFailingPairIsReportedAndThePairsBeforeItStayPassed) {
  auto host = installRecorder();
  mdTool().gNomModulo = u"";
  // The Null value of the second pair makes its pass fail. Only the first pair reaches the host,
  // the third is never tried, and one box with flags 17 reports error 94 under the Tool.Ini label.
  toolIni->Inicializar({{Value(u"a"), Value(u"1")}, {Value(u"b"), Value(Null)}, {Value(u"c"), Value(u"3")}});
  ASSERT_EQ(host->pairs.size(), 1u);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_EQ(box->shown[0].title, u"Error No. 94");
  EXPECT_NE(box->shown[0].prompt.find(u" Iniciando varibales Publicas Tool.Ini"), String::npos);
}

// Nothing given for the dictionary (by a late-bound caller) fails inside the member: the
// three values are passed, then the failure is reported and cleared.
TEST_F(ToolIniTest, NothingForTheDictionaryIsReportedByTheMember) {
  auto host = installRecorder();
  mdTool().gNomModulo = u"Functions Library";
  // No exception leaves Inicializar. The three values are passed first, then the member reports
  // error 91 in a box and clears it.
  EXPECT_NO_THROW(toolIni->Inicializar(automation::nothingDictionary(), Value(u"v1")));
  EXPECT_EQ(host->iniciar, 1);
  EXPECT_EQ(host->valores[0], Value(u"v1"));
  EXPECT_TRUE(host->pairs.empty());
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_EQ(box->shown[0].title, u"Error No. 91");
  EXPECT_NE(box->shown[0].prompt.find(u"[ 91  Variable de objeto o bloque With no establecido ]"), String::npos);
  EXPECT_NE(box->shown[0].prompt.find(u" Iniciando varibales Publicas Tool.Ini Módulo: Functions Library"),
            String::npos);
}

TEST_F(ToolIniTest, SetArryParamReachesTheHostAndIsSilentWithoutOne) {
  auto host = installRecorder();
  toolIni->SetArryParam(3, -4);
  EXPECT_EQ(host->arry, (std::pair<int16_t, int16_t>{3, -4}));
  // Without a host object, SetArryParam does nothing and shows no box.
  mdTool().gObjParametros.reset();
  toolIni->SetArryParam(1, 1);
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ToolIniTest, ClFuncTakesItsCodesFromTheHostAtCreation) {
  auto host = installRecorder();
  clFunc f;
  EXPECT_EQ(mdTool().gNomModulo, u"Functions Library");
  EXPECT_EQ(f.FecMotorDb(), 2);
  EXPECT_EQ(f.FecFmtSql(), 3);
  EXPECT_EQ(f.FunQuery(), u"");
  EXPECT_EQ(f.FunSeparador(), u".");
  EXPECT_EQ(f.FunValor(), u"");
}

TEST_F(ToolIniTest, ReleasingAnyToolIniLeavesNoHostAndClFuncCannotBeCreated) {
  { clToolIni second; }
  EXPECT_EQ(mdTool().gObjParametros, nullptr);
  EXPECT_EQ(test::failureNumber([] { clFunc f; }), errObjectNotSet) << "clFunc created without host settings";
  // Inicializar makes a new host object when none is present, so clFunc can be created again.
  toolIni->Inicializar({});  // recreates the host settings object
  EXPECT_NO_THROW(clFunc{});
}

// A host brings its own host settings implementation through the thread's factory:
// clToolIni makes its object from it, and so does Inicializar after a release.
TEST_F(ToolIniTest, AHostInstallsItsOwnHostSettings) {
  struct Restore {
    // Puts the default factory back even when an assertion ends the test early, so later tests on
    // this thread get the library's own object.
    ~Restore() { SetHostSettingsFactory({}); }
  } restore;
  int made = 0;
  SetHostSettingsFactory([&made] {
    ++made;
    return std::make_shared<RecordingHost>();
  });
  clToolIni ini;
  EXPECT_EQ(made, 1);
  auto* host = dynamic_cast<RecordingHost*>(mdTool().gObjParametros.get());
  ASSERT_NE(host, nullptr);
  ini.Inicializar({{Value(u"Empresa"), Value(u"01")}});
  ASSERT_EQ(host->pairs.size(), 1u);
  EXPECT_EQ(host->pairs[0].clave, u"Empresa");
  clFunc f;  // its codes come from the host's object
  EXPECT_EQ(f.FecMotorDb(), 2);
  EXPECT_EQ(f.FecFmtSql(), 3);
  mdTool().gObjParametros.reset();
  ini.Inicializar({});
  // After the release, Inicializar called the factory a second time instead of keeping the old
  // object.
  EXPECT_EQ(made, 2);
  EXPECT_NE(dynamic_cast<RecordingHost*>(mdTool().gObjParametros.get()), nullptr);

  // A factory that makes nothing leaves no object: clFunc cannot be created, and
  // Inicializar reports the missing object.
  SetHostSettingsFactory([] { return std::shared_ptr<HostSettings>(); });
  clToolIni none;
  EXPECT_EQ(mdTool().gObjParametros, nullptr);
  EXPECT_THROW(clFunc{}, Error);
  none.Inicializar({});
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 91");

  // The empty factory gives the library's own object again.
  SetHostSettingsFactory({});
  clToolIni own;
  EXPECT_NE(dynamic_cast<ParametrosHost*>(mdTool().gObjParametros.get()), nullptr);
}

TEST_F(ToolIniTest, DefaultHostReadsItsCodesFromTheParameters) {
  auto* host = dynamic_cast<ParametrosHost*>(mdTool().gObjParametros.get());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->MotorBaseDatos(), 1);
  EXPECT_EQ(host->FormatoFechaSql(), 1);
  // Keys match regardless of case, and the text value " 4 " is read as 4 despite its blanks.
  toolIni->Inicializar({{Value(u"motorbasedatos"), Value(int32_t{2})}, {Value(u"FormatoFechaSql"), Value(u" 4 ")}},
                       Value(u"v1"));
  EXPECT_EQ(host->MotorBaseDatos(), 2);
  EXPECT_EQ(host->FormatoFechaSql(), 4);
  EXPECT_EQ(host->Valor(1), Value(u"v1"));
  // This batch has no FormatoFechaSql, so that code returns to 1. The non-numeric SQL also leaves
  // MotorBaseDatos at 1, while Parametro still returns the text under a key of any case.
  toolIni->Inicializar({{Value(u"MotorBaseDatos"), Value(u"SQL")}});  // a new batch replaces the old
  EXPECT_EQ(host->MotorBaseDatos(), 1);
  EXPECT_EQ(host->FormatoFechaSql(), 1);
  EXPECT_EQ(host->Parametro(u"motorBASEdatos"), u"SQL");
}

TEST_F(ToolIniTest, ModuleStateIsPerThreadAndStartsCleared) {
  mdTool().gNomModulo = u"aquí";
  String seen = u"?";
  bool hasHost = true;
  // A fresh thread sees an empty module name and no host object, whatever this thread has set.
  std::thread([&] {
    seen = mdTool().gNomModulo;
    hasHost = mdTool().gObjParametros != nullptr;
  }).join();
  EXPECT_EQ(seen, u"");
  EXPECT_FALSE(hasHost);
  EXPECT_EQ(mdTool().gNomModulo, u"aquí");
}

TEST_F(ToolIniTest, DirWindowsAddsOneBackslashAndTheTempFolder) {
  struct Case {
    String folder;
    bool conTemp;
    String expected;
  } cases[] = {
      {u"C:\\WINDOWS", false, u"C:\\WINDOWS\\"},
      {u"C:\\WINDOWS", true, u"C:\\WINDOWS\\Temp\\"},
      {u"C:\\WINNT\\", true, u"C:\\WINNT\\Temp\\"},
      {u"", true, u""},
      {String(260, u'x'), false, u""},
  };
  for (const auto& c : cases) {
    platform::setWindowsDirectory(c.folder);
    EXPECT_EQ(detail::DirWindows(c.conTemp), c.expected) << toUtf8(c.folder);
  }
  // Resets the test platform's Windows folder setting so it does not carry into later tests.
  platform::setWindowsDirectory(std::nullopt);
}

}  // namespace
}  // namespace brelmix::test
