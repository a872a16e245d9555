/*
 * Turns recorded frames into the benchmark's counters and measures the bare fill they are held
 * against. The fill is timed at the moment of reporting, on the current device and at the current
 * screen size, so the engine must still be running then.
 */
#include "support/FrameCost.h"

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
    // Without this wait only the handing over of the commands would be timed, not the device's
    // work.
    Rendering::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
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
    // The alpha of 128 makes the texture half transparent, so both quads have to blend.
    const Texture texture(Bitmap(TEXTURE_SIDE, TEXTURE_SIDE, {200, 120, 40, 128}));
    std::vector<double> runsMs(BARE_FILL_RUNS);
    for (double& run : runsMs) run = TimeDrawing([&] { DrawBareFill(texture); });
    // The fills belong to no frame.
    Device::Current->drawCallsSoFar = 0;
    return Percentile(runsMs, 0.5);
}

void ReportFrameCost(const Report& frames, benchmark::State& state) {
    state.counters["p99_ms"] = Percentile(frames.frameMs, 0.99);
    state.counters["max_ms"] = Percentile(frames.frameMs, 1);
    state.counters["update_p50_ms"] = Percentile(frames.updateMs, 0.5);
    state.counters["draw_calls"] = frames.drawCallsMax;
    // A median frame of 6 ms against a fill of 2 ms gives 3.
    state.counters["bare_fills"] = Percentile(frames.frameMs, 0.5) / MeasureBareFillMs();
}

}  // namespace huevella
