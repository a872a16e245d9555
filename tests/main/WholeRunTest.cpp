#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StartProgram.h"
#include "support/Program.h"

extern char** environ;

namespace huevella {
namespace {

// Says a line as the program starts when asked, as a library that talks as it loads would, so
// that the listing holds a line that is no test.
[[maybe_unused]] const bool saidAtStart = [] {
    if (const char* line = std::getenv("HUEVELLA_SAY_AT_START")) std::printf("%s\n", line);
    return true;
}();

// What one test leaves in its process, and the next would trip over. Each says where it ran.
bool marked = false;

void LeaveAMark() {
    std::printf("Ran in process %d\n", getpid());
    EXPECT_FALSE(std::exchange(marked, true));
}

TEST(Marks, TheFirstLeavesOne) {
    LeaveAMark();
}

TEST(Marks, TheSecondFindsNone) {
    LeaveAMark();
}

// The ways a test can end, for a whole run to judge. They are there only when a test asks.
class Ending : public testing::Test {
public:
    explicit Ending(void (*end)()) : end(end) {}
    void TestBody() override { end(); }

private:
    void (*end)();
};

[[maybe_unused]] const bool endingsAdded = [] {
    if (!std::getenv("HUEVELLA_TEST_ENDINGS")) return false;
    const std::pair<const char*, void (*)()> endings[] = {
        {"Passes", [] {}},
        {"Fails", [] { ADD_FAILURE() << "as it was made to"; }},
        {"Aborts", [] { std::abort(); }},
        {"Crashes", [] { std::raise(SIGSEGV); }},
    };
    for (const auto& [name, end] : endings) {
        testing::RegisterTest("Ends", name, nullptr, nullptr, __FILE__, __LINE__,
                              [end = end]() -> testing::Test* { return new Ending(end); });
    }
    return true;
}();

// A whole run that starts itself again from its children grows by hundreds of processes a second.
// Past this many the watchdog ends it, well before the machine suffers.
constexpr std::size_t MOST_PROCESSES = 40;
constexpr auto MOST_TIME = std::chrono::seconds(60);
constexpr int WATCH_MILLISECONDS = 2;

struct WatchedRun {
    pid_t process = 0;
    /// As waitpid gives it.
    int status = -1;
    /// Both of its streams.
    std::string output;
    std::size_t mostAtOnce = 0;
    /// The most programs that it had started at once.
    std::size_t mostStarted = 0;
    /// Why the watchdog ended it, if it did.
    std::string stopped;
};

struct GroupCount {
    /// Those that have not ended.
    std::size_t alive = 0;
    /// Those that the group's leader started, as this main starts them.
    std::size_t started = 0;
};

/// Nothing, or what was read, when the file goes away under the reader, as those of a process do.
std::string ReadWhole(const std::string& path) {
    std::string text;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return text;
    char buffer[4096];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    close(file);
    return text;
}

/// Counts the processes of a process group from their status alone, which never waits on them.
/// This main starts its children as /proc/self/exe, which names them "exe"; a copy that the leak
/// checker makes of a process as it ends keeps the name of the process.
GroupCount CountGroup(pid_t group) {
    GroupCount count;
    DIR* processes = opendir("/proc");
    if (!processes) return count;
    for (const dirent* entry; (entry = readdir(processes));) {
        const std::string_view id = entry->d_name;
        if (id.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const std::string stat = ReadWhole("/proc/" + std::string(id) + "/stat");
        // The name in parentheses can hold any letter; state, parent and group follow it.
        const std::size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        char state = 0;
        int parent = 0, itsGroup = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &parent, &itsGroup) != 3 ||
            itsGroup != group || state == 'Z') {
            continue;
        }
        ++count.alive;
        if (parent == group && stat.substr(open + 1, close - open - 1) == "exe") ++count.started;
    }
    closedir(processes);
    return count;
}

/// Kills every process of a group, also those that were being started as it was told, and waits
/// until none is alive.
void EndGroup(pid_t group) {
    const auto start = std::chrono::steady_clock::now();
    while (kill(-group, SIGKILL) == 0 && CountGroup(group).alive > 0 &&
           std::chrono::steady_clock::now() - start < MOST_TIME) {
        std::this_thread::sleep_for(std::chrono::milliseconds(WATCH_MILLISECONDS));
    }
}

/// Runs this program with `arguments`, and `variables` in its environment in place of the
/// framework's own, in a process group of its own that a watchdog ends past MOST_PROCESSES or
/// MOST_TIME.
WatchedRun RunWatched(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& variables = {}) {
    // By its own name, not as a copy of this process.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = variables;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("GTEST_")) environment.emplace_back(*entry);
    }
    const StartedProgram started = StartProgram(words, environment, false, true);
    if (started.output < 0) return {};
    WatchedRun run;
    run.process = started.process;

    const auto start = std::chrono::steady_clock::now();
    pollfd output{started.output, POLLIN, 0};
    for (bool open = true; open;) {
        if (poll(&output, 1, WATCH_MILLISECONDS) > 0) {
            char buffer[4096];
            const ssize_t count = read(started.output, buffer, sizeof buffer);
            if (count > 0) run.output.append(buffer, count);
            open = count > 0 || (count < 0 && errno == EINTR);
        }
        const GroupCount count = CountGroup(run.process);
        run.mostAtOnce = std::max(run.mostAtOnce, count.alive);
        run.mostStarted = std::max(run.mostStarted, count.started);
        if (run.stopped.empty() && count.alive > MOST_PROCESSES)
            run.stopped = "it grew past " + std::to_string(MOST_PROCESSES) + " processes";
        if (run.stopped.empty() && std::chrono::steady_clock::now() - start > MOST_TIME)
            run.stopped = "it ran too long";
        if (!run.stopped.empty()) EndGroup(run.process);
    }
    close(started.output);
    waitpid(run.process, &run.status, 0);
    return run;
}

/// The processes that the tests of a run said that they ran in.
std::vector<pid_t> ProcessesThatRanTests(std::string_view output) {
    std::vector<pid_t> processes;
    constexpr std::string_view SAID = "Ran in process ";
    for (std::size_t at = 0; (at = output.find(SAID, at)) != std::string_view::npos;) {
        at += SAID.size();
        processes.push_back(std::atoi(output.data() + at));
    }
    return processes;
}

bool EndedWith(const WatchedRun& run, int status) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == status;
}

TEST(WholeRun, GivesEachTestAProcessOfItsOwn) {
    const ProgramRun run = RunProgram("cd / && main_tests --gtest_filter='Marks.*'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 2 tests."), std::string::npos) << run.output;

    const ProgramRun one = RunProgram("main_tests --gtest_filter=Marks.TheSecondFindsNone");
    EXPECT_EQ(one.status, 0) << one.output;
    EXPECT_NE(one.output.find("[  PASSED  ] 1 test."), std::string::npos) << one.output;
}

TEST(WholeRun, TakesTheFrameworksFlagsAndEndsForAWholeRun) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> variables;
        int status;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const std::vector<Case> cases = {
        {"help, at once", {"--help"}, {}, 0, {"--gtest_list_tests"}, {"Running"}},
        {"a misspelt flag, with help",
         {"--gtest_filer=Marks.*"},
         {},
         0,
         {"--gtest_list_tests"},
         {"Running"}},
        {"each of the repeated runs whole",
         {"--gtest_repeat=2", "--gtest_filter=Marks.*"},
         {},
         0,
         {"(iteration 2)", "[  PASSED  ] 2 tests.\n\nRepeating", "[  PASSED  ] 2 tests.\n"},
         {"FAILED"}},
        {"shuffled",
         {"--gtest_shuffle", "--gtest_filter=Marks.*"},
         {},
         0,
         {"[  PASSED  ] 2 tests."},
         {"FAILED"}},
        {"the tests of its shard",
         {"--gtest_filter=Marks.*"},
         {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1"},
         0,
         {"Marks.TheSecondFindsNone", "[  PASSED  ] 1 test."},
         {"TheFirstLeavesOne"}},
        {"a failure, an abort and a crash as failures",
         {"--gtest_filter=Ends.*"},
         {"HUEVELLA_TEST_ENDINGS=1"},
         1,
         {"[  PASSED  ] 1 test.", "[  FAILED  ] 3 tests, listed below",
          "\n[  FAILED  ] Ends.Aborts\n", "\n[  FAILED  ] Ends.Crashes\n",
          "\n[  FAILED  ] Ends.Fails\n"},
         {}},
        {"a listing with a line that is no test as a failure, in a line",
         {"--gtest_filter=Marks.*"},
         {"HUEVELLA_SAY_AT_START=  stray"},
         1,
         {"The tests could not be listed: the listing holds a line that names no test: \"  "
          "stray\""},
         {"Running"}},
    };
    for (const Case& each : cases) {
        const WatchedRun run = RunWatched(each.arguments, each.variables);
        SCOPED_TRACE(each.what);
        EXPECT_EQ(run.stopped, "") << run.output;
        EXPECT_TRUE(EndedWith(run, each.status)) << run.output;
        for (const std::string& text : each.shown)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << " in\n" << run.output;
        for (const std::string& text : each.notShown)
            EXPECT_EQ(run.output.find(text), std::string::npos) << text << " in\n" << run.output;
        EXPECT_LE(run.mostStarted, std::max(1u, std::thread::hardware_concurrency()));
    }
}

TEST(WholeRun, AProgramThatItStartedRunsWhatItIsGivenInItsOwnProcessAndStartsNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"--gtest_filter=Marks.*"},
        {"--gtest_filter=-WholeRun.*"},
        // What a line of help taken for a test would give it.
        {"--help", "--gtest_filter=Test Selection:.  --gtest_list_tests"},
        {"--gtest_filter=Test Selection:.  --gtest_list_tests"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const WatchedRun run = RunWatched(arguments, {"HUEVELLA_TEST_MAIN_STARTED_IT=1"});
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        EXPECT_EQ(run.stopped, "") << run.output;
        EXPECT_EQ(run.mostStarted, 0u) << run.output;
        for (const pid_t process : ProcessesThatRanTests(run.output))
            EXPECT_EQ(process, run.process) << run.output;
    }
    // Both tests ran in the one process, so that the second found the first's mark.
    const WatchedRun marks =
        RunWatched({"--gtest_filter=Marks.*"}, {"HUEVELLA_TEST_MAIN_STARTED_IT=1"});
    EXPECT_EQ(ProcessesThatRanTests(marks.output).size(), 2u) << marks.output;
    EXPECT_NE(marks.output.find("1 FAILED TEST"), std::string::npos) << marks.output;
}

}  // namespace
}  // namespace huevella
