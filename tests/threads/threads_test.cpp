// The library used from eight threads at once, each thread set up as a host sets up a
// worker (its own host settings, message box, regional settings and clock): every result
// must be exactly the one the same calls give on a single thread. Built as its own program
// so that scripts/tsan.sh can run it under ThreadSanitizer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/HostSettings.hpp"
#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clNumLet.hpp"
#include "brelmix/clToolIni.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "tests/support/FixedClock.hpp"
#include "tests/support/ScriptedMessageBox.hpp"

namespace brelmix::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 250;  // about 25 calls a round: thousands of calls on each thread

// The sample sales database (two years of daily sales in four branches), made once.
class SalesDatabase {
 public:
  SalesDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brelmix-threads-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    folder_ = pattern;
    sqlite::createDatabase(fromUtf8(BRELMIX_EXAMPLES_DIR "/data/ventas.sql"), fromUtf8(path()));
  }
  ~SalesDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SalesDatabase(const SalesDatabase&) = delete;
  SalesDatabase& operator=(const SalesDatabase&) = delete;

  std::string path() const { return folder_ + "/ventas.db"; }

 private:
  std::string folder_;
};

std::string text(const Value& v) { return toUtf8(CStr(v)); }

// One line of results, its parts separated by " | ".
class Lines {
 public:
  template <class... Parts>
  void add(const Parts&... parts) {
    std::ostringstream line;
    ((line << part(parts) << " | "), ...);
    lines.push_back(line.str());
  }
  std::vector<std::string> lines;

 private:
  static std::string part(const std::string& s) { return s; }
  static std::string part(const String& s) { return toUtf8(s); }
  static std::string part(const char* s) { return s; }
  template <class T>
  static std::string part(const T& v) {
    return text(Value(v));
  }
};

Value call(const std::shared_ptr<Object>& o, StringView member, std::vector<Value> args = {},
           CallKind kind = CallKind::Method) {
  return o->Invoke(member, kind, args);
}

// A worker thread set up as a host sets one up: the seams installed for the thread, the
// host settings from its own clToolIni; everything restored when the worker is done.
class WorkerSetup {
 public:
  explicit WorkerSetup(int seed) : box(std::make_shared<ScriptedMessageBox>()) {
    platform::setMessageBox(box);
    platform::setClock(std::make_shared<FixedClock>());
    platform::setRegional(seed % 2 ? RegionalSettings::commaLocale() : RegionalSettings::pointLocale());
    sqlite::install();
    ini = std::make_unique<clToolIni>();
    ini->Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{1 + seed % 2})},
                      {Value(u"FormatoFechaSql"), Value(int32_t{1 + seed % 3})}});
  }
  ~WorkerSetup() {
    ini.reset();
    sqlite::uninstall();
    platform::resetRegional();
    platform::setClock(nullptr);
    platform::setMessageBox(nullptr);
  }
  WorkerSetup(const WorkerSetup&) = delete;
  WorkerSetup& operator=(const WorkerSetup&) = delete;

  std::shared_ptr<ScriptedMessageBox> box;
  std::unique_ptr<clToolIni> ini;
};

// A provider whose every statement gives one row holding 0.
class NoRows final : public RecordsetProvider {
 public:
  RecordsetRows read(StringView, StringView) override { return {{u"n"}, {{Value(int32_t{0})}}}; }
};

const char16_t* const kBranches[] = {u"BOG", u"MED", u"CAL", u"BAQ"};

// The calls of one worker, drawn from its seed, and what each returned.
std::vector<std::string> workload(int seed, const std::string& database) {
  WorkerSetup setup(seed);
  Lines out;
  std::mt19937 draw(static_cast<uint32_t>(seed));
  auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<uint32_t>(n)); };

  clFunc f;
  clNumLet words;
  auto late = CreateObject(u"Brelmix.clFunc");  // the same members by name
  auto server = std::make_unique<clFunc>();     // statements run on the sample database
  server->FecMotorDb(2);
  server->FecFmtSql(1);
  const String connection = u"Provider=SQLite;Data Source=" + fromUtf8(database);

  for (int round = 0; round < kRounds; ++round) {
    // Dates with the context.
    const auto month = static_cast<int16_t>(1 + pick(13));
    const auto year = static_cast<int16_t>(1990 + pick(50));
    f.FecFechas(u"??", u"??", month, year, true, pick(2) == 0);
    out.add(f.FecInicial(), f.FecFinal(), f.FecRangoOk(), f.FecFmtoMes(), f.FecFmtoMesAnt());
    out.add(f.FecNombrePdo(static_cast<int16_t>(1 + pick(12)), 1 + pick(5), pick(2) == 0),
            f.FecSumaMeses(f.FecFinal(), pick(40) - 20), f.FecDiffDias(f.FecInicial(), f.FecFinal(), true));
    out.add(call(late, u"Fmto", {Value(CStr(Value(f.FecInicial()))), Value(int32_t{2})}),
            call(late, u"FecUltimoDia", {Value(f.FecInicial()), Value(month), Value(year)}));

    // Amounts in words.
    const Currency amount = Currency::fromRaw(static_cast<int64_t>(draw()) * 1013 % 99'999'999'999LL);
    words.NumeroALetras(amount);
    words.PesosYcentavos();
    out.add(words.nlLetras(), words.nlPesos(), words.nlCentavos());

    // SQL builders with their stored criterion.
    f.QryAddWhere(u"Fecha", CStr(Value(f.FecInicial())), 2, 8, u"AND", CStr(Value(f.FecFinal())), false, true);
    f.QryAddWhere(u"Sucursal", kBranches[pick(4)], 5, 1, u"AND");
    f.QryAddWhere(u"Valor", CStr(Value(pick(1000) / 4.0)), 4, 3, pick(2) ? u"AND" : u"OR");
    out.add(f.FunWhere(),
            f.qrySelect(u"Sucursal, SUM(Valor) AS Total", u"Ventas", f.FunWhere(), u"Sucursal", u"Sucursal"));
    out.add(f.qryActualizar(u"Ventas", u"Valor = 0", f.FunWhere()), f.qryEliminar(u"Ventas", f.FunWhere()));

    // Validation told through the thread's scripted boxes.
    const double quantity = pick(2000) / 10.0;
    out.add(f.ValorEnRango(CStr(Value(quantity)), u"Cantidad", 0, 150, true));
    out.add(f.ValidarCampo(pick(3) ? CStr(Value(quantity)) : String(u"x1"), u"Precio", 4, 2, 1, 100, true),
            f.FunMsgeError());
    std::u16string nit;
    for (int i = 0; i < 9; ++i) nit += static_cast<char16_t>(u'0' + pick(10));
    const int16_t digit = f.DigitoNit(nit);
    setup.box->answers.push_back(pick(2) ? vbYes : vbNo);
    out.add(nit, digit, f.DvNitCorrecto(nit, static_cast<int16_t>((digit + 1) % 10), true));
    out.add(f.ValidarEmail(pick(2) ? u"ventas@empresa.com.co" : u"ventas@@empresa"));
    out.add(static_cast<int32_t>(setup.box->shown.size()),
            setup.box->shown.empty() ? String() : setup.box->shown.back().prompt,
            setup.box->shown.empty() ? String() : setup.box->shown.back().title);

    // A recordset every few rounds: one month of the sample database, by the criterion built.
    if (round % 5 == 0) {
      const auto salesMonth = static_cast<int16_t>(1 + pick(12));
      server->FecFechas(u"??", u"??", salesMonth, static_cast<int16_t>(2025 + pick(2)), true, true);
      server->QryAddWhere(u"Fecha", CStr(Value(server->FecInicial())), 2, 8, u"AND", CStr(Value(server->FecFinal())),
                          false, true);
      server->QryAddWhere(u"Sucursal", kBranches[pick(4)], 5, 1, u"AND");
      const String sql = server->qrySelect(u"COUNT(*) AS Ventas, SUM(Valor) AS Total", u"Ventas", server->FunWhere());
      auto rs = CreateObject(u"ADODB.Recordset");
      call(rs, u"Open", {Value(sql), Value(connection)});
      auto field = [&](const char16_t* name) {
        return call(*call(rs, u"Fields", {Value(name)}).get<std::shared_ptr<Object>>(), u"Value", {},
                    CallKind::PropertyGet);
      };
      const Value total = field(u"Total");
      words.NumeroALetras(CCur(total));
      out.add(sql, field(u"Ventas"), total, words.nlLetras());
      call(rs, u"Close");
    }
  }
  out.add("boxes", static_cast<int32_t>(setup.box->shown.size()));
  return out.lines;
}

// Where two runs first differ, for a short failure message.
std::string firstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  for (size_t i = 0; i < expected.size() && i < actual.size(); ++i)
    if (expected[i] != actual[i])
      return "line " + std::to_string(i) + ":\n  one thread: " + expected[i] + "\n  threads:    " + actual[i];
  return "lengths " + std::to_string(expected.size()) + " and " + std::to_string(actual.size());
}

class ThreadsTest : public ::testing::Test {
 protected:
  SalesDatabase database;
};

TEST_F(ThreadsTest, EightThreadsGiveWhatOneThreadGives) {
  std::vector<std::vector<std::string>> alone(kThreads);
  for (int seed = 0; seed < kThreads; ++seed) alone[static_cast<size_t>(seed)] = workload(seed, database.path());

  std::vector<std::vector<std::string>> together(kThreads);
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  for (int seed = 0; seed < kThreads; ++seed)
    threads.emplace_back([&, seed] {
      try {
        together[static_cast<size_t>(seed)] = workload(seed, database.path());
      } catch (const Error& e) {
        failures[static_cast<size_t>(seed)] = std::to_string(e.number()) + " " + toUtf8(e.description());
      }
    });
  for (auto& t : threads) t.join();

  for (size_t seed = 0; seed < kThreads; ++seed) {
    EXPECT_EQ(failures[seed], "") << "thread " << seed;
    EXPECT_TRUE(together[seed] == alone[seed])
        << "thread " << seed << ", " << firstDifference(alone[seed], together[seed]);
  }

  // The runs did what they were meant to: each thread's host settings showed in its
  // results (the desktop engine quotes the date text as given, the server engine writes
  // its own literal), boxes were answered, and the database gave whole months of sales.
  auto firstPart = [](const std::string& line) { return line.substr(0, line.find(" | ")); };
  EXPECT_EQ(firstPart(alone[0][2]), "'" + firstPart(alone[0][0]) + "'");
  EXPECT_NE(firstPart(alone[1][2]), "'" + firstPart(alone[1][0]) + "'");
  EXPECT_EQ(firstPart(alone[1][2]).find('/'), std::string::npos) << alone[1][2];
  size_t months = 0;
  for (const auto& run : alone) {
    ASSERT_EQ(run.back().rfind("boxes | ", 0), 0u);
    EXPECT_GT(std::stoi(run.back().substr(8)), kRounds / 2) << run.back();
    for (const auto& line : run)
      if (line.rfind("SELECT COUNT(*) AS Ventas", 0) == 0 && line.find(" | 31 | ") != std::string::npos) ++months;
  }
  EXPECT_GT(months, 10u);
}

// A host that sets up its settings once shares them with the threads it starts; each
// thread's copy is its own.
class ThreadHostSettingsTest : public ::testing::Test {
 protected:
  ~ThreadHostSettingsTest() override { shareHostSettingsWithNewThreads(false); }

  // The engine code of a clFunc made on a new thread; the failure's number when none can be.
  static int32_t engineOnNewThread() {
    int32_t engine = 0;
    std::thread([&] {
      try {
        engine = clFunc().FecMotorDb();
      } catch (const Error& e) {
        engine = -e.number();
      }
    }).join();
    return engine;
  }
};

TEST_F(ThreadHostSettingsTest, NewThreadsCopyTheSharingThreadsSettings) {
  clToolIni ini;
  ini.Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{2})}}, Value(u"uno"));
  EXPECT_EQ(engineOnNewThread(), -91);  // by default a thread has no host settings of its own

  shareHostSettingsWithNewThreads();
  Value valor;
  std::thread([&] {
    EXPECT_EQ(clFunc().FecMotorDb(), 2);
    valor = dynamic_cast<ParametrosHost&>(*threadHostSettings()).Valor(1);
    clToolIni mine;  // the thread's own replaces its copy and touches no other thread
    mine.Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{1})}});
    EXPECT_EQ(clFunc().FecMotorDb(), 1);
  }).join();
  EXPECT_EQ(valor, Value(u"uno"));
  EXPECT_EQ(clFunc().FecMotorDb(), 2);

  // A change reaches the threads that start using the library afterwards; a thread that
  // has already used it keeps its copy.
  std::promise<void> started, changed;
  int32_t keptEngine = 0;
  std::thread before([&] {
    clFunc first;
    started.set_value();
    changed.get_future().wait();
    keptEngine = clFunc().FecMotorDb();
  });
  started.get_future().wait();
  ini.Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{1})}});
  changed.set_value();
  before.join();
  EXPECT_EQ(keptEngine, 2);
  EXPECT_EQ(engineOnNewThread(), 1);

  // A sharing thread without host settings gives new threads none; so does ending the sharing.
  { clToolIni released; }
  EXPECT_EQ(engineOnNewThread(), -91);
  ini.Inicializar({});
  EXPECT_EQ(engineOnNewThread(), 1);
  shareHostSettingsWithNewThreads(false);
  EXPECT_EQ(engineOnNewThread(), -91);
}

TEST_F(ThreadHostSettingsTest, TheSharingEndsWithTheSharingThread) {
  std::thread([] {
    clToolIni ini;
    ini.Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{2})}});
    shareHostSettingsWithNewThreads();
    EXPECT_EQ(engineOnNewThread(), 2);
  }).join();
  EXPECT_EQ(engineOnNewThread(), -91);
}

// The SQLite provider shared by every thread that installs none; a thread's own wins.
TEST_F(ThreadsTest, ASharedRecordsetProviderServesEveryThread) {
  const String connection = fromUtf8(database.path());
  auto count = [&] {
    auto rs = CreateObject(u"ADODB.Recordset");
    Value n;
    try {
      call(rs, u"Open", {Value(u"SELECT COUNT(*) FROM Sucursales"), Value(connection)});
      n = call(*call(rs, u"Fields", {Value(int32_t{0})}).get<std::shared_ptr<Object>>(), u"Value", {},
               CallKind::PropertyGet);
    } catch (const Error& e) {
      n = Value(e.number());
    }
    return n;
  };
  auto onNewThread = [&](bool ownNone) {
    Value n;
    std::thread([&] {
      if (ownNone) platform::setRecordsetProvider(std::make_shared<NoRows>());
      n = count();
    }).join();
    return n;
  };
  EXPECT_EQ(onNewThread(false), Value(int32_t{3706}));
  sqlite::installShared();
  EXPECT_EQ(onNewThread(false), Value(int32_t{4}));
  EXPECT_EQ(count(), Value(int32_t{4}));
  EXPECT_EQ(onNewThread(true), Value(int32_t{0}));
  platform::setSharedRecordsetProvider(nullptr);
  EXPECT_EQ(onNewThread(false), Value(int32_t{3706}));
}

}  // namespace
}  // namespace brelmix::test
