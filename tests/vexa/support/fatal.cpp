#include "core/fatal_error.h"
#include "tests/vexa/support/support.h"

int fatal_code(const std::function<void()>& action) {
  try {
    action();
  } catch (const fatal_exit& e) {
    return e.code;
  }
  return 0;
}
