/*
 * Gives each test its own folders, a fixed random seed and an engine that lives from SetUp to
 * TearDown.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"

namespace huevella {

EngineTest::EngineTest()
    : config{.environment = {.dataFolder = folder.Get(),
                             .cacheFolder = folder / "cache",
                             .picturesFolder = folder / "gallery"},
             .display = Display::None,
             .audio = AudioDevice::Silent} {
    Random::Seed(1);
}

void EngineTest::SetUp() {
    // Made here and not in the constructor, so that derived constructors can still change the
    // config.
    engine.emplace(config);
}

void EngineTest::TearDown() {
    engine.reset();
}

}  // namespace huevella
