/*
 * Runs an action and reports the fatal_exit it threw, as a code or as a report; any other
 * exception passes through.
 */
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

std::string fatal_report_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const fatal_exit& e) {
    return fatal_report(e);
  }
  // An empty text here means the action returned without a fatal error.
  return "";
}
