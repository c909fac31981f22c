#pragma once
// How much memory this process can count on: the smallest of the machine's
// physical memory, the limit of its memory control group and its
// address-space limit. A container's limit is usually far below the
// machine's memory, and passing it gets the process killed rather than
// refused an allocation.
#include <cstdint>

int64_t memory_available();

// The tightest limit found in the memory control groups of /proc/self, or
// none (-1). Both cgroup versions; ancestors count, since any of them may
// hold the limit.
int64_t cgroup_memory_limit();
