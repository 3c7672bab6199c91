// Servers that cannot be reached: a port where nothing listens fails at once, and a server
// that takes the connection and never answers fails after the login time-out, not minutes
// later. Neither failure shows the password.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "brelmix/odbc/Recordsets.hpp"
#include "tests/odbc/OdbcFixture.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

// A loopback port whose connections the kernel accepts and nobody ever answers; with
// listening false, a port where nothing listens.
class SilentServer {
 public:
  // The address keeps sin_port at zero, so bind lets the kernel choose a free loopback port, and
  // getsockname (size is in and out) reads that port back. The socket stays bound until the
  // destructor runs, so no one else can take the port during the test.
  explicit SilentServer(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("bind");
    port_ = ntohs(address.sin_port);
    // After listen, the kernel completes handshakes into a backlog of 16 without any accept, so a
    // client connects and then waits for bytes that never come. A bound socket that does not
    // listen gets its connections refused.
    if (listening) ::listen(fd_, 16);
  }
  ~SilentServer() { ::close(fd_); }
  // The port as decimal text, ready to splice into a connection string.
  String port() const { return fromUtf8(std::to_string(port_)); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

struct Timed {
  Failure failure;
  double seconds;
};

// The query has to fail; failureOf catches the failure, and steady_clock times the whole attempt,
// so changes to the wall clock cannot change the seconds.
Timed openTimed(const String& connection) {
  const auto start = std::chrono::steady_clock::now();
  Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", connection); });
  return {f, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

// Connect Timeout=2 sets the two bounds: at least 1.5 seconds shows the attempt really waited on
// the silent server, and under 8 shows the driver's own longer wait was not used.
TEST(OdbcUnreachableTest, ASqlServerThatNeverAnswersFailsAfterTheConnectTimeout) {
  BRELMIX_NEED_DRIVER("FreeTDS");
  SilentServer server(true);
  const Timed t = openTimed(u"Provider=SQLOLEDB;Data Source=127.0.0.1," + server.port() +
                            u";Initial Catalog=Contab;User ID=sa;Password=Muy$ecreta;Connect Timeout=2");
  EXPECT_EQ(t.failure.number, odbc::kDatabaseFailure);
  // The message has to start with the "could not connect" text and must not contain the password;
  // the failure message prints the description so a leak can be seen.
  EXPECT_NE(t.failure.description.find(u"No se pudo conectar con la base de datos: "), String::npos);
  EXPECT_EQ(t.failure.description.find(u"Muy$ecreta"), String::npos) << toUtf8(t.failure.description);
  EXPECT_GE(t.seconds, 1.5);
  EXPECT_LT(t.seconds, 8.0);
}

// Only the upper bound and the password rule are checked here, so a driver that gives up earlier
// than two seconds also passes.
TEST(OdbcUnreachableTest, APostgresServerThatNeverAnswersFailsAfterTheConnectTimeout) {
  BRELMIX_NEED_DRIVER("PostgreSQL Unicode");
  SilentServer server(true);
  const Timed t = openTimed(u"Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + server.port() +
                            u";Database=ventas;UID=ana;PWD=Muy$ecreta;Connect Timeout=2");
  EXPECT_EQ(t.failure.number, odbc::kDatabaseFailure);
  EXPECT_EQ(t.failure.description.find(u"Muy$ecreta"), String::npos) << toUtf8(t.failure.description);
  EXPECT_LT(t.seconds, 8.0);
}

// With no Connect Timeout in the string, the 5-second bound holds only if the refused connection
// ends the attempt itself.
TEST(OdbcUnreachableTest, APortWhereNothingListensFailsAtOnce) {
  BRELMIX_NEED_DRIVER("FreeTDS");
  SilentServer closed(false);
  const Timed t =
      openTimed(u"Provider=SQLOLEDB;server=127.0.0.1," + closed.port() + u";database=Contab;uid=sa;pwd=Muy$ecreta");
  EXPECT_EQ(t.failure.number, odbc::kDatabaseFailure);
  EXPECT_EQ(t.failure.description.find(u"Muy$ecreta"), String::npos) << toUtf8(t.failure.description);
  EXPECT_LT(t.seconds, 5.0);
}

// No driver check is needed here: the TempDrive's C: has no Datos folder, so the failure has to
// name the file exactly as it was written in the connection string.
TEST(OdbcUnreachableTest, AMissingDesktopDatabaseFileIsNamedInTheFailure) {
  TempDrive drive;
  const Failure f = failureOf([] {
    odbc::readRows(u"SELECT * FROM Clientes",
                   u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Falta.mdb;Persist Security Info=False");
  });
  EXPECT_EQ(f.number, odbc::kDatabaseFailure);
  EXPECT_EQ(f.description, u"No se encontró la base de datos 'C:\\Datos\\Falta.mdb'.");
}

// The file holds plain text, so MDBTools must refuse it as a database; the database password must
// not appear in the description.
TEST(OdbcUnreachableTest, AFileThatIsNotADesktopDatabaseIsRefusedByMdbTools) {
  BRELMIX_NEED_DRIVER("MDBTools");
  TempDrive drive;
  drive.folder("Datos");
  drive.write("Datos/Base.mdb", "esto no es una base de datos");
  const Failure f = failureOf([] {
    odbc::readRows(
        u"SELECT * FROM Clientes",
        u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Jet OLEDB:Database Password=Cl4ve");
  });
  EXPECT_EQ(f.number, odbc::kDatabaseFailure) << toUtf8(f.description);
  EXPECT_EQ(f.description.find(u"Cl4ve"), String::npos);
}

}  // namespace
}  // namespace brelmix::test
