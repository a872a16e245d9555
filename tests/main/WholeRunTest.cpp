#include <gtest/gtest.h>

#include "support/Program.h"

namespace huevella {
namespace {

// What one test leaves in its process, and the next would trip over.
bool marked = false;

TEST(Marks, TheFirstLeavesOne) {
    EXPECT_FALSE(std::exchange(marked, true));
}

TEST(Marks, TheSecondFindsNone) {
    EXPECT_FALSE(std::exchange(marked, true));
}

TEST(WholeRun, GivesEachTestAProcessOfItsOwn) {
    const ProgramRun run = RunProgram("cd / && main_tests --gtest_filter='Marks.*'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 2 tests."), std::string::npos) << run.output;

    const ProgramRun one = RunProgram("main_tests --gtest_filter=Marks.TheSecondFindsNone");
    EXPECT_EQ(one.status, 0) << one.output;
    EXPECT_NE(one.output.find("[  PASSED  ] 1 test."), std::string::npos) << one.output;
}

}  // namespace
}  // namespace huevella
