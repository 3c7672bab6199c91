#pragma once
// Dates found by week number. Weeks start on Monday here; week 1 holds 1 January.
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::dates {

// The first date, from day 1 of month mes of year anno on, that lies in week semana; the
// search stops at the first date of the next year (1 January of anno + 1 is then the
// result). Years 0-99 read as two-digit years. `alcanzada` holds the date reached, so a
// caller still has it when the search runs off the supported range (failure 6); a month
// or year that builds no date fails before any date is reached.
Date WeekDate(int32_t anno, int32_t mes, int32_t semana, Date& alcanzada);

// fecha moved on by (semanaDestino - semanaActual) weeks when the destination week is
// later, else fecha itself.
Date WeeksForward(Date fecha, int32_t semanaActual, int32_t semanaDestino);

}  // namespace brelmix::dates
