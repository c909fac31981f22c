/*
 * Counts usable CPUs from the calling thread's Linux affinity mask, then the hardware concurrency,
 * and never returns less than 1.
 */
#include "render/cpu_count.h"

#include <sched.h>

#include <thread>

int usable_cpu_count() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
#endif
  const unsigned int reported = std::thread::hardware_concurrency();
  return reported > 0 ? static_cast<int>(reported) : 1;
}
