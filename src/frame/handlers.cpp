#include "frame/handlers.hpp"

#include <new>

#include "brelmix/MessageBox.hpp"
#include "frame/MsgErrorModulo.hpp"
#include "frame/box_flags.hpp"
#include "runtime/number_format.hpp"

namespace brelmix::detail {

Error currentFailure() {
  try {
    throw;
  } catch (const Error& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return Error(errOutOfMemory);
  } catch (...) {
    return Error(errInvalidCall);
  }
}

int32_t reportCurrent(StringView etiqueta, int32_t botones) {
  Error e = currentFailure();
  return MsgErrorModulo(e.number(), e, etiqueta, botones, true);
}

void showOwnBox(StringView texto, StringView titulo) {
  Error e = currentFailure();
  String prompt(texto);
  prompt += e.description();
  MsgBox(prompt, detail::kBoxStop, String(titulo) + rt::IntegerToText(e.number()));
}

bool runSteps(StringView etiqueta, int32_t botones, std::initializer_list<std::function<void()>> pasos) {
  for (const auto& paso : pasos) {
    while (true) {
      try {
        paso();
        break;
      } catch (...) {
        int32_t resp = reportCurrent(etiqueta, botones);
        if (resp == 0) continue;  // retry the step that failed
        if (resp == 1) break;     // skip it and go on
        return false;             // abandon
      }
    }
  }
  return true;
}

}  // namespace brelmix::detail
