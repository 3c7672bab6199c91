#pragma once
// Brelmix: the shared rules of the host family's business applications.
#include "brelmix/Clock.hpp"
#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/HostSettings.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"
