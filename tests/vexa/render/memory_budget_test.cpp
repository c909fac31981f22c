// The memory a scene may take: the --max-memory size and the limits the
// default budget follows.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "core/heap.h"
#include "core/memory_limit.h"
#include "core/object_node.h"
#include "render/options.h"
#include "tests/vexa/support/support.h"

namespace {

// Checks how a memory size is parsed from text, how --max-memory reaches the run options, how a
// byte budget becomes a count of object nodes, and how the available memory is bounded by a cgroup
// limit or an address-space limit. The heap budget is shared state, so the test that changes it
// puts the earlier value back.
TEST(MemoryBudget, SizesWithSuffixes) {
  struct size_case {
    const char* text;
    int64_t bytes;  // -1: refused
  };
  // K, M and G multiply by 2^10, 2^20 and 2^30, so "64K" is 65536. Zero, a bare or multi-letter
  // suffix, signs, spaces, fractions and sizes past int64 are all refused.
  const std::vector<size_case> cases = {
      {"1", 1},
      {"4096", 4096},
      {"64K", 64 << 10},
      {"64k", 64 << 10},
      {"200M", int64_t{200} << 20},
      {"3G", int64_t{3} << 30},
      {"0", -1},
      {"0M", -1},
      {"", -1},
      {"M", -1},
      {"-5M", -1},
      {"5MB", -1},
      {"5 M", -1},
      {"1.5G", -1},
      {"99999999999999999999", -1},
      {"9000000000G", -1},
  };
  for (const size_case& c : cases) EXPECT_EQ(parse_memory_size(c.text), c.bytes) << c.text;
}

TEST(MemoryBudget, MaxMemoryOptionIsRead) {
  const char* argv[] = {"vexa", "--max-memory", "2M", "scene.vexa", nullptr};
  run_options options;
  // The argument count is 4 because the trailing nullptr is not counted.
  ASSERT_EQ(parse_options(4, const_cast<char**>(argv), options), options_result::run);
  EXPECT_EQ(options.max_memory, int64_t{2} << 20);
  EXPECT_EQ(options.scene_path, "scene.vexa");
}

TEST(MemoryBudget, MemorySizeSetsTheNodeBudget) {
  heap_reset();
  const int64_t saved = heap_nodes_left();
  heap_set_memory_budget(int64_t{1} << 20);
  // The budget is the byte size divided by sizeof(object_node), rounded down.
  EXPECT_EQ(heap_nodes_left(), (int64_t{1} << 20) / static_cast<int64_t>(sizeof(object_node)));
  // The saved node budget is restored so that later tests do not run with a 1 MiB limit.
  heap_set_node_budget(saved);
}

TEST(MemoryBudget, AddressSpaceLimitBoundsTheMemoryAvailable) {
  EXPECT_GT(memory_available(), 0);
  const int64_t cgroup = cgroup_memory_limit();
  // A value of zero or less means there is no cgroup limit, and then nothing is compared.
  if (cgroup > 0) {
    EXPECT_LE(memory_available(), cgroup);
  }
  if (under_address_sanitizer()) GTEST_SKIP() << "the sanitizer's reservations exceed any limit";
  // In a child, so the limit does not stay with the test program.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlim_t bytes = rlim_t{3} << 30;
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    // The child exits with 0 when the 3 GiB limit bounds memory_available, with 1 when it does
    // not, and with 2 when the limit could not be set. The parent expects 0.
    _exit(memory_available() <= static_cast<int64_t>(bytes) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
