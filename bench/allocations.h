// Counts the allocations of the calling thread: the benchmark program replaces the global operator new.
#pragma once

#include <cstdint>

// Of the calling thread.
uint64_t allocationsSoFar();
