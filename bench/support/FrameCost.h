#pragma once

#include <benchmark/benchmark.h>

#include "driver/Report.h"

namespace huevella {

/// Times a few bare fills and gives their median. A bare fill is two full-screen textured, blended
/// quads and the wait for the device. It needs a running engine with a display, and leaves the
/// scene alone.
double MeasureBareFillMs();

/// Sets the counters p99_ms, max_ms, update_p50_ms, draw_calls and bare_fills: the median frame
/// against the bare fill of the same run, which makes figures from different machines comparable.
void ReportFrameCost(const Report& frames, benchmark::State& state);

}  // namespace huevella
