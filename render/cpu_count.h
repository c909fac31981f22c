#pragma once
// How many CPUs this process may run on: its affinity mask, else what the
// standard library reports, else 1.
int usable_cpu_count();
