/*
 * Checks that the progress file and the preferences keep their last good state when the process is
 * killed at random moments or the disk runs full. One number is written to both, and each new
 * start must find it in each of them with no file marked as damaged. In the kill test, the runs
 * report to the test through shared memory, since ordinary variables of a child process are not
 * seen by its parent.
 */
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/mman.h>

#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "driver/HomeTest.h"
#include "support/ChildProcess.h"
#include "support/FullDisk.h"

namespace huevella {
namespace {

/// Counts in both the progress file and the preferences, one run after another.
class NothingIsLost : public HomeTest {
protected:
    // Borrows a field of one picture's record as the counter and returns a reference, so that it
    // can be set as well as read.
    static int& CountInProgress() {
        return DataManager::Instance().GetPictureDataById(FREE)->watchAdsCount;
    }

    void SaveCount(int count) {
        CountInProgress() = count;
        GameData::SetCompletedPicturesCount(count);
        // Leaving the app is what triggers the saves; coming back makes it ready for the next
        // count.
        Do({"background", "foreground"});
    }

    /// Checks that a start finds a count in that range in both files, and no damage.
    void StartAndExpectCount(int lowest, int highest) {
        StartAtHome();
        for (const int found : {CountInProgress(), GameData::CompletedPicturesCount()}) {
            EXPECT_TRUE(found >= lowest && found <= highest) << found << " is not " << lowest;
        }
        for (const auto& file : std::filesystem::directory_iterator(folder.Get())) {
            EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file;
        }
    }
};

/// What a run tells the test, in memory that both processes see.
struct Witness {
    // Atomic, because the child writes these while the parent reads them.
    std::atomic<int> savedCount;
    std::atomic<bool> saving;
    std::atomic<bool> failed;
};

/// Set HUEVELLA_KILLS to kill the runs more often than the usual ten.
int Kills() {
    const char* kills = std::getenv("HUEVELLA_KILLS");
    // A value that is not a number becomes 0, which leaves just the final check.
    return kills ? std::atoi(kills) : 10;
}

TEST_F(NothingIsLost, WhenTheProcessIsKilledAroundItsSaves) {
    const int kills = Kills();
    void* shared =
        mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Built once before the first child starts, so that the count goes on from run to run.
    Witness& witness = *new (shared) Witness{};
    std::random_device chance;

    for (int kill = 0; kill < kills && !witness.failed; ++kill) {
        witness.saving = false;
        const ChildProcess run([&] {
            Guarded([&] {
                // A kill can fall between a save and the raising of the count. If the count says 7
                // and 8 has just been stored, the next start may find either.
                StartAndExpectCount(witness.savedCount, witness.savedCount + 1);
                for (witness.saving = !HasFailure(); witness.saving; ++witness.savedCount) {
                    SaveCount(witness.savedCount + 1);
                }
            });
            // Reached when the check at the start has failed, as the loop of saves is otherwise
            // ended by the kill.
            witness.failed = true;
            return false;
        });
        while (!witness.saving && !witness.failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Waits 20 to just under 70 milliseconds from the first save, so that the kill falls at a
        // different point each time.
        std::this_thread::sleep_for(std::chrono::microseconds(20'000 + chance() % 50'000));
    }
    EXPECT_FALSE(witness.failed);
    StartAndExpectCount(witness.savedCount, witness.savedCount + 1);
}

TEST_F(NothingIsLost, WhenTheDiskIsFull) {
    EarlierRun([&] {
        StartAtHome();
        SaveCount(1);
        // Lives until the end of this run, so closing the game also happens on the full disk.
        const FullDisk full(40);
        SaveCount(2);
        driver->Close();
    });
    EarlierRun([&] {
        const FullDisk full(0);
        options.game.offline = true;
        driver.emplace(options);
        Do({"home"});
        EXPECT_EQ(CountInProgress(), 1);
        driver->Close();
    });
    // No leeway here: the 2 never fitted on the disk, and the 1 must have outlived both runs.
    StartAndExpectCount(1, 1);
}

}  // namespace
}  // namespace huevella
