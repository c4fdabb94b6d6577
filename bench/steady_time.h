// A run with no minimum time gives each benchmark one iteration. A benchmark whose iteration takes a millisecond or
// less keeps this minimum time of its own, so that its figure is a steady one rather than a single cold call.
#pragma once

constexpr double kSteadyTime = 0.2;
