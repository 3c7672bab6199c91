// The payroll period members of clFunc: the common report they add to their rules, the
// result each gives then, and today's date for a too-short identifier (the rules
// themselves are tested in payroll_ids_test).
#include <gtest/gtest.h>

#include "tests/dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using PayrollPeriodsTest = DatesTest;

TEST_F(PayrollPeriodsTest, MembersGiveTheirRulesResults) {
  EXPECT_EQ(f.GetNumPeriodos(u"S"), 4);
  EXPECT_EQ(f.GetNomPeriodo(ymd(2024, 3, 16), u"q"), u"20240302");
  EXPECT_EQ(f.GetNomPeriodo(ymd(2024, 3, 5), u"X"), u"202403");
  EXPECT_EQ(f.GetNomNextPer(u"20241202", u"Q"), u"20250101");
  EXPECT_EQ(f.GetNomPerAnterior(u"20240302", u"Q"), u"20240301");
  EXPECT_EQ(f.GetNomRango(u"20240202", u"Q", 0), ymd(2024, 2, 16));
  EXPECT_EQ(f.GetNomRango(u"20240202", u"Q", 1), ymd(2024, 2, 29));
  EXPECT_TRUE(f.PerFindeMes(u"20240502", u"Q"));
  EXPECT_FALSE(f.PerFindeMes(u"20245", u"Q"));
  EXPECT_TRUE(f.PerCalcFinMes(true, u"20240502", u"Q"));
  EXPECT_FALSE(f.PerCalcFinMes(true, u"202405", u"M"));
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, NomNextPerReportsIdentifiersThatAreNotDigits) {
  EXPECT_EQ(f.GetNomNextPer(u"2O240102", u"M"), u"");
  expectReport(u"Get Nom next per", 13);
  EXPECT_EQ(f.GetNomNextPer(u"2024xx02", u"Q"), u"");
  expectReport(u"Get Nom next per", 13);
}

TEST_F(PayrollPeriodsTest, NomRangoAnswersATooShortIdentifierWithToday) {
  // The clock reads 15 March 2024, 10:30: the time of day is dropped.
  EXPECT_EQ(f.GetNomRango(u"2024", u"Q", 0), ymd(2024, 3, 15));
  EXPECT_EQ(f.GetNomRango(u"  ", u"M", 1), ymd(2024, 3, 15));
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, NomRangoReportsIdentifiersThatNameNoDay) {
  EXPECT_EQ(f.GetNomRango(u"2024ab01", u"Q", 0), Date{});
  expectReport(u"Get Rango", 13);
  EXPECT_EQ(f.GetNomRango(u"20241301", u"Q", 0), Date{});
  expectReport(u"Get Rango", 13);
  // The last day comes from FecUltimoDia, which reports for itself and gives the zero date.
  EXPECT_EQ(f.GetNomRango(u"20240002", u"Q", 1), Date{});
  expectReport(u"Ult Dia mes", 13);
}

}  // namespace
}  // namespace brelmix::test
