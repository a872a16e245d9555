#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/TemporaryFolder.h"

namespace huevella {

/// Keeps the log while it lives, and fails the test when an exception leaves a handler.
class LogWatch : public Owner {
public:
    LogWatch();

    /// How many lines so far contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    /// For a test about exceptions.
    std::atomic<bool> allowExceptions = false;

private:
    void Record(LogLevel level, std::string_view line);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

/// A test with an engine on a fresh data folder, run at 60 frames per game second.
/// To change `config`, do so in the constructor of a derived fixture.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Runs frames without drawing. While I/O is outstanding they take real time.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition has not come true within that much time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Pointer input at screen pixels. Each runs the frames that it takes to be seen.
    void Press(Vec2 position);
    void DragTo(Vec2 position, int frames = 1);
    void Release();
    void Tap(Vec2 position);

    TemporaryFolder folder;
    LogWatch log;
    /// Without display and sound, unless changed.
    EngineConfig config;
    std::optional<Engine> engine;
};

}  // namespace huevella
