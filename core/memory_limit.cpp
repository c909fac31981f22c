#include "core/memory_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int64_t no_limit = -1;

int64_t physical_memory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  return (pages > 0 && page_size > 0) ? int64_t{pages} * page_size : no_limit;
}

int64_t address_space_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return no_limit;
  return limit.rlim_cur > static_cast<rlim_t>(INT64_MAX) ? no_limit
                                                         : static_cast<int64_t>(limit.rlim_cur);
}

// A limit file holds a byte count, or "max" (v2); v1 writes "no limit" as a
// huge number, which the minimum with physical memory absorbs.
int64_t read_limit(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!(in >> text)) return no_limit;
  unsigned long long bytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
  if (error == std::errc::result_out_of_range) return INT64_MAX;
  if (error != std::errc{} || end != text.data() + text.size()) return no_limit;
  return bytes > static_cast<unsigned long long>(INT64_MAX) ? INT64_MAX
                                                            : static_cast<int64_t>(bytes);
}

int64_t tighter(int64_t a, int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

struct cgroup_mount {
  std::string point;  // where the hierarchy is mounted
  std::string file;   // the limit file in each group's directory
  std::string group;  // this process's group in the hierarchy
};

// Memory hierarchies mounted here: v2 (type cgroup2) and v1 (type cgroup
// with the memory controller).
std::vector<cgroup_mount> memory_mounts() {
  std::vector<cgroup_mount> mounts;
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    std::istringstream before(line.substr(0, dash));
    std::istringstream after(line.substr(dash + 3));
    std::string id, parent, device, root, point, type, source, options;
    before >> id >> parent >> device >> root >> point;
    after >> type >> source >> options;
    if (type == "cgroup2") mounts.push_back({point, "memory.max", ""});
    if (type == "cgroup" && ("," + options + ",").find(",memory,") != std::string::npos) {
      mounts.push_back({point, "memory.limit_in_bytes", ""});
    }
  }
  return mounts;
}

// Fills each mount's group from /proc/self/cgroup ("0::/path" for v2,
// "N:memory:/path" for v1).
void find_groups(std::vector<cgroup_mount>& mounts) {
  std::ifstream in("/proc/self/cgroup");
  for (std::string line; std::getline(in, line);) {
    const std::size_t first = line.find(':');
    const std::size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    const bool v2 = controllers.empty();
    const bool v1_memory = ("," + controllers + ",").find(",memory,") != std::string::npos;
    for (cgroup_mount& mount : mounts) {
      if ((v2 && mount.file == "memory.max") || (v1_memory && mount.file != "memory.max")) {
        mount.group = path;
      }
    }
  }
}

// The tightest limit from the group up to the mount's root.
int64_t limit_along(const cgroup_mount& mount) {
  int64_t limit = no_limit;
  std::string group = mount.group;
  for (;;) {
    limit = tighter(limit, read_limit(mount.point + group + "/" + mount.file));
    if (group.empty() || group == "/") break;
    group.erase(group.rfind('/'));
  }
  return limit;
}

}  // namespace

int64_t cgroup_memory_limit() {
  std::vector<cgroup_mount> mounts = memory_mounts();
  find_groups(mounts);
  int64_t limit = no_limit;
  for (const cgroup_mount& mount : mounts) limit = tighter(limit, limit_along(mount));
  return limit;
}

int64_t memory_available() {
  const int64_t limit =
      tighter(tighter(physical_memory(), cgroup_memory_limit()), address_space_limit());
  // Nothing known: assume a small machine rather than none.
  return limit > 0 ? limit : int64_t{1} << 32;
}
