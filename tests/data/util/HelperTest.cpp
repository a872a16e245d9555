/*
 * Covers the small helpers one by one: texts for durations, parsing of dates and queries,
 * shuffling, array conversion, delayed actions, file access and turning. The plain functions are
 * tested directly. Those that need time run as routines on the engine's frames, so their tests
 * start them first and then let frames pass.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/util/Helper.h"
#include "data/util/HelperArrayExtension.h"
#include "engine/io/JsonHelper.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using namespace testing;

TEST(Helper, DurationsChangeTheirFormJustAfterAnHourAndADay) {
    // At exactly 3600 and 86400 seconds the shorter form still holds, and it changes one second
    // after the hour. 90061 is a day, an hour, a minute and a second: the clock goes on counting
    // hours to 25, while the words switch to days and drop the seconds.
    const std::tuple<int, const char*, const char*> cases[] = {{59, "00:59", "00m 59s"},
                                                               {3600, "60:00", "60m 00s"},
                                                               {3601, "01:00:01", "01h 00m 01s"},
                                                               {86400, "24:00:00", "24h 00m 00s"},
                                                               {90061, "25:01:01", "01d 01h 01m"}};
    for (const auto& [seconds, clock, words] : cases) {
        EXPECT_EQ(Helper::getFormattedTimeFromSeconds(seconds), clock);
        EXPECT_EQ(Helper::getFormattedDateTimeFromSeconds(seconds), words);
    }
}

TEST(Helper, DatesParseInOneFormOnlyAndCompareByCalendarDay) {
    // The names refer to the time of day. The moment called late lies two seconds before the one
    // called early, across midnight at the end of a leap day.
    const DateTime late = Helper::ParseDateTimeFromString("2024-02-29 23:59:59");
    const DateTime early = Helper::ParseDateTimeFromString("2024-03-01 00:00:01");
    EXPECT_EQ(Helper::TimeSpanTotalSeconds(early, late), 2);
    // True when the first time falls on a later day than the second, even if only seconds lie
    // between them.
    EXPECT_TRUE(Helper::TimeOnDay(early, late));
    EXPECT_FALSE(Helper::TimeOnDay(late, early) || Helper::IsSameDay(early, late));
    // Nothing at all, a day that does not exist, another separator and a trailing letter. Each
    // gives the default date instead of an error.
    for (const char* text :
         {"", "2023-02-29 00:00:00", "2024-03-01T00:00:01", "2024-03-01 00:00:01Z"}) {
        EXPECT_EQ(Helper::ParseDateTimeFromString(text), DateTime()) << text;
    }
}

TEST(Helper, QueryIsSplitAndUnescaped) {
    EXPECT_FALSE(Helper::ParseQueryString(""));
    // Only the first equals sign splits, so the value keeps "x=y". The empty part between the two
    // ampersands is dropped, a plus becomes a space, the cut-off escape "%2" stays as it is, and a
    // name alone gets an empty value.
    EXPECT_THAT(Helper::ParseQueryString("?a=x=y&&b+c=%C3%a4%2&d").value(),
                ElementsAre(Pair("a", "x=y"), Pair("b c", "ä%2"), Pair("d", "")));
}

TEST(Helper, ShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. With a fair shuffle, 500 tries miss one of them with a chance
    // of about 6 * (5/6)^500, which is practically nil.
    for (int i = 0; i < 500; ++i) {
        std::vector list{1, 2, 3};
        Helper::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
}

TEST(Helper, ArraysLoseTheirDepthTheirHighBitsAndTheirWrapper) {
    using namespace HelperArrayExtension;
    // The 3 is lost on the way to two dimensions and comes back as 0.
    EXPECT_THAT(toVector3Array(ConvertToVector2(std::vector<Vec3>{{1, 2, 3}})),
                ElementsAre(Vec3(1, 2, 0)));
    // Only the low 16 bits survive: -1 becomes 65535, and 0x10007 becomes 7.
    EXPECT_THAT(toIntArray(toUshoartArray(std::vector{-1, 0x10007})), ElementsAre(0xffff, 7));
    EXPECT_EQ(JsonHelper::arrayToJson(std::vector{1, 2, 3}), "[1,2,3]");
}

using DelayedActions = EngineTest;

TEST_F(DelayedActions, EachComesOnceAndOnlyWhenItIsDue) {
    const Owner owner;
    std::string done;
    bool isReady = false;
    StartRoutine(owner, Helper::StartAction({owner, [&] { done += "game "; }}, 1.0f));
    StartRoutine(owner, Helper::StartActionRealtime({owner, [&] { done += "real "; }}, 0.5f));
    StartRoutine(owner,
                 Helper::StartAction({owner, [&] { done += "ready "; }}, [&] { return isReady; }));

    RunSeconds(0.4);
    EXPECT_EQ(done, "");
    // Nothing was due after 0.4 seconds. Now the condition holds at once, the real-time action
    // follows at 0.5 seconds and the one in game time at 1, which gives the order expected below.
    isReady = true;
    RunSeconds(1);
    EXPECT_EQ(done, "ready real game ");
}

using ThreadedHelper = EngineTest;

// The path is taken by value because the routine goes on after its caller has moved on, and a copy
// lives in its frame. The result is a reference, so the caller's variable must outlive the
// routine.
Routine WriteAndReadBack(Path path, std::optional<Bytes>& read) {
    // Ten times as long as the second write, so any bytes left over from it would show.
    Helper::WriteBytes(path, Bytes(100, 1));
    const auto written = Helper::WriteBytesAsync(path, Bytes(10, 2));
    // Without waiting here, the read could still find the first contents.
    co_await written;
    read = co_await Helper::ReadFileAsync(path);
}

TEST_F(ThreadedHelper, WritingReplacesTheWholeFile) {
    std::optional<Bytes> read;
    StartRoutine(Process(), WriteAndReadBack(folder / "file", read));
    ASSERT_TRUE(RunUntil([&] { return read.has_value(); }));
    EXPECT_EQ(read, Bytes(10, 2));
    EXPECT_THROW(Helper::ReadFile(folder / "missing"), std::runtime_error);
}

TEST_F(ThreadedHelper, LookingTurnsByThisFramesShare) {
    SceneObject& target = SceneObject::Create();
    RunFrames();
    // The speed is multiplied by the frame's duration, which leaves a share of 0.5. The object
    // thus makes half of a 90 degree turn and stands at 45.
    Helper::LookAtToDirection({1, 0}, target, 0.5f / FRAME_SECONDS);
    EXPECT_NEAR(target.Angles().z, 45, 0.01);
}

}  // namespace
}  // namespace huevella
