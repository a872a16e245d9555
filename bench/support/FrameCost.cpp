#include "support/FrameCost.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Immediate.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/runtime/Screen.h"

namespace huevella {
namespace {

constexpr int BARE_FILL_RUNS = 100;
constexpr int TEXTURE_SIDE = 256;

double TimeDrawing(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    Rendering::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * double(values.size() - 1)));
}

void DrawBareFill(const Texture& texture) {
    const Rect screen{{0, 0}, Screen::Size()};
    Batcher batcher(Device::Current->ScreenSurface());
    Painter painter(batcher, Immediate::Orthographic(screen));
    batcher.Clear(WHITE);
    painter.DrawTexture(texture, screen);
    painter.DrawTexture(texture, screen);
    batcher.Flush();
}

}  // namespace

double MeasureBareFillMs() {
    const Texture texture(Bitmap(TEXTURE_SIDE, TEXTURE_SIDE, {200, 120, 40, 128}));
    std::vector<double> runsMs(BARE_FILL_RUNS);
    for (double& run : runsMs) run = TimeDrawing([&] { DrawBareFill(texture); });
    // The fills belong to no frame.
    Device::Current->drawCallsSoFar = 0;
    return Percentile(runsMs, 0.5);
}

void FrameCost::Time(const std::function<void()>& frame) {
    Add(TimeDrawing(frame));
}

void FrameCost::Add(double frameMs) {
    framesMs.push_back(frameMs);
    mostDrawCalls = std::max(mostDrawCalls, Rendering::DrawCalls());
}

void FrameCost::Report(benchmark::State& state) const {
    state.counters["p50_ms"] = Percentile(framesMs, 0.5);
    state.counters["p99_ms"] = Percentile(framesMs, 0.99);
    state.counters["max_ms"] = Percentile(framesMs, 1);
    state.counters["bare_fills"] = Percentile(framesMs, 0.5) / MeasureBareFillMs();
    state.counters["draw_calls"] = mostDrawCalls;
}

}  // namespace huevella
