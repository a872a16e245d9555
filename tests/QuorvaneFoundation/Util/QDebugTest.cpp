/*
 * Checks that all four log calls reach the watched log when QDebug::ENABLED holds, and that none
 * does when it does not.
 */
#include <gtest/gtest.h>

#include "QuorvaneFoundation/Util/QDebug.h"
#include "support/LogWatch.h"

namespace QuorvaneFoundation {
namespace {

TEST(QDebug, ReachesTheLogInDebugBuildsOnly) {
    huevella::LogWatch log;
    QDebug::Log("note 1");
    QDebug::LogWarning("note {2}");
    QDebug::LogError("note 3");
    QDebug::LogFormat("note {}", 4);
    EXPECT_EQ(log.Count("note "), QDebug::ENABLED ? 4 : 0);
}

}  // namespace
}  // namespace QuorvaneFoundation
