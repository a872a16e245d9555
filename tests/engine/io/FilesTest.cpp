/*
 * Tests that writing a file replaces it whole or not at all, and that preferences, which are
 * stored in one, survive restarts, damage and failed writes. The preference tests call Open again
 * to read back from the disk what the frames before it have saved.
 */
#include <thread>

#include "engine/io/Preferences.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace huevella {
namespace {

int EntriesIn(const Path& folder) {
    return int(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Files, WriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder folder;
    const Path file = folder / "made/file";
    ASSERT_TRUE(Files::Write(file, AsBytes("old")));

    EXPECT_FALSE(Files::Write(file / "below-a-file", AsBytes("new")));
    EXPECT_FALSE(Files::Write(folder / "made", AsBytes("new")));
    const auto writeOnFullDisk = [&] {
        // The limit lasts only as long as this object, so the disk is usable again for the checks
        // below.
        const FullDisk full(100);
        return Files::Write(file, Bytes(1000), Files::Durability::Synced);
    };
    EXPECT_FALSE(writeOnFullDisk());

    EXPECT_EQ(Files::ReadText(file), "old");
    // Only `made` and the file in it may remain; a leftover temporary file would raise a count.
    EXPECT_EQ(EntriesIn(folder.Get()), 1);
    EXPECT_EQ(EntriesIn(folder / "made"), 1);
}

TEST(Files, WriterThatIsKilledLeavesAWholeFile) {
    const TemporaryFolder folder;
    // The two contents differ in both size and bytes, so a cut or mixed file equals neither.
    const Bytes first(300'000, 1), second(200'000, 2);
    ASSERT_TRUE(Files::Write(folder / "file", first));

    for (int round = 0; round < 20; ++round) {
        {
            ChildProcess writer([&] {
                while (Files::Write(folder / "file", second) &&
                       Files::Write(folder / "file", first)) {
                }
                return false;
            });
            // The wait grows by 137 µs a round, from 2000 to 4603, so that the writer is stopped
            // at different points of its work.
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + 137 * round));
        }
        const auto found = Files::Read(folder / "file");
        ASSERT_TRUE(found == first || found == second);
    }
}

class PreferenceFile : public EngineTest {
protected:
    // The fixture's preferences must already be open on this path, as the first test changes them
    // before it calls Open.
    const Path file = folder / "preferences.json";
};

TEST_F(PreferenceFile, HoldsAChangeByTheEndOfItsFrame) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "piña \"x\"\n");
    RunFrames();

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "piña \"x\"\n");
    // A value of another type reads as the given default.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
}

TEST_F(PreferenceFile, DamagedOnesAreSetAsideEachUnderItsOwnName) {
    // The first is cut short; the second is valid JSON, but not an object.
    for (const char* damaged : {"{\"count\": 5", "[5]"}) {
        ASSERT_TRUE(Files::Write(file, AsBytes(damaged)));
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("count", 1), 1);
    }
    EXPECT_EQ(Files::ReadText(folder / "preferences.json.damaged-1"), "{\"count\": 5");
    EXPECT_EQ(Files::ReadText(folder / "preferences.json.damaged-2"), "[5]");
}

TEST_F(PreferenceFile, FailedWriteIsMadeUpForLater) {
    // A folder in the file's place makes the write fail. In a second of frames the failure is
    // logged just once, and after the folder is gone the change is saved without being set again.
    std::filesystem::create_directory(file);
    Preferences::SetInt("count", 4);
    RunSeconds(1);
    EXPECT_EQ(log.Count("could not be written"), 1);

    std::filesystem::remove(file);
    RunSeconds(5);
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

}  // namespace
}  // namespace huevella
