#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/TemporaryFolder.h"
#include "tools/builders/RoundLineMeshBuilder.h"

namespace huevella::tools {
namespace {

// The log's lines are still made, but not printed. The line is wide enough to draw no warnings.
void RoundLineOf10000Points(benchmark::State& state) {
    const TemporaryFolder folder;
    const Engine engine({{folder.Get()}, {}, Display::None, AudioDevice::Silent});
    Log::SetPrintedLevel(LogLevel::Error);

    auto& builder = SceneObject::Create().Add<RoundLineMeshBuilder>();
    builder.width = 1;
    for (int i = 0; i < 10'000; ++i) builder.points.emplace_back(2 * i, 3 * (i % 2), 0);
    for (auto _ : state) builder.UpdateMesh();
}

BENCHMARK(RoundLineOf10000Points);

}  // namespace
}  // namespace huevella::tools
