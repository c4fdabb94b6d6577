// Counts the program's allocations: the benchmark program replaces the global operator new.
#pragma once

#include <cstdint>

uint64_t allocationsSoFar();
