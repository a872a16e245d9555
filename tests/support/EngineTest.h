#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "support/Autopilot.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

namespace huevella {

/// A test with an engine on a fresh data folder. Its frames are not drawn: call `engine->Draw()`.
/// To change `config`, do so in the constructor of a derived fixture.
class EngineTest : public testing::Test, public Autopilot {
protected:
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    TemporaryFolder folder;
    LogWatch log;
    /// Without display and sound, unless changed.
    EngineConfig config;
    std::optional<Engine> engine;

private:
    void RunEngineFrame() override { engine->RunFrame(FRAME_SECONDS, false); }
};

}  // namespace huevella
