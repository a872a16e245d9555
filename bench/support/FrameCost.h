#pragma once

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

namespace huevella {

/// Times a few bare fills and gives their median. A bare fill is two full-screen textured, blended
/// quads and the wait for the device. It needs a running engine with a display, and leaves the
/// scene alone.
double MeasureBareFillMs();

/// Times frames, and reports them against the bare fill of the same run, which makes figures from
/// different machines comparable.
///
///     FrameCost cost;
///     for (auto _ : state) cost.Time([&] { engine.RunFrame(1.0 / 60, true); });
///     cost.Report(state);
class FrameCost {
public:
    /// Runs one frame that draws, and waits for the device.
    void Time(const std::function<void()>& frame);

    /// For a frame that was timed elsewhere. Call it right after that frame.
    void Add(double frameMs);

    /// Sets the counters p50_ms, p99_ms, max_ms, bare_fills (of the median) and draw_calls (the
    /// most). The engine must still be running.
    void Report(benchmark::State& state) const;

private:
    std::vector<double> framesMs;
    int mostDrawCalls = 0;
};

}  // namespace huevella
