/*
 * Checks that an assertion notices when a component's object is gone, and that at most one of two
 * logging calls reaches the log.
 */
#include <gmock/gmock.h>

#include "data/util/ComponentHelper.h"
#include "data/util/QvDebug.h"
#include "engine/scene/SceneObject.h"
#include "shell/lifecycle/Commons.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using DebuggingAids = EngineTest;

TEST_F(DebuggingAids, AnAssertNoticesAComponentWhoseObjectIsGone) {
    struct Cell : Component {};
    const Handle cell = SceneObject::Create().Add<Cell>();
    const auto check = [&] {
        Commons::Assert(ComponentHelper::IsValid(cell), "cell {} is gone", 7);
    };
    cell->Object().Destroy();
    // Destroying takes effect only when a frame runs, so until then the component still counts as
    // valid.
    EXPECT_NO_THROW(check());
    RunFrames();
    EXPECT_THAT(check, testing::ThrowsMessage<std::logic_error>("cell 7 is gone"));
}

TEST_F(DebuggingAids, OnlyTheDevelopersLogSpeaks) {
    Commons::Log("trace {}", 1);
    QvDebug::LogFormat("trace {}", 2);
    // Both calls write the same word, so a count of 2 would betray the one that should be silent.
    EXPECT_EQ(log.Count("trace"), QvDebug::ENABLED ? 1 : 0);
}

}  // namespace
}  // namespace huevella
