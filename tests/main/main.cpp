// The main of every test program. A run that names one test, as CTest's runs do, or that lists
// them, goes on in this process. A run that selects more starts this program again for each of
// them, a few at a time, so that no test meets what another left behind and the verdict is CTest's.
// A program so started runs what it is given in its own process and never starts another.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StartProgram.h"

extern char** environ;

namespace testing::internal {
// Set by InitGoogleTest when it printed its help, for --help and for a flag of its own that it
// does not know. The framework declares it in a header that it does not install.
extern bool g_help_flag;
}  // namespace testing::internal

namespace {

constexpr const char* SELF = "/proc/self/exe";

/// In the environment of every program that this main starts.
constexpr std::string_view STARTED_BY_A_WHOLE_RUN = "HUEVELLA_TEST_MAIN_STARTED_IT";
constexpr const char* SHARD_COUNT = "GTEST_TOTAL_SHARDS";
constexpr const char* SHARD_INDEX = "GTEST_SHARD_INDEX";

/// The framework's seeds of shuffling run from 1 to this.
constexpr int MOST_RANDOM_SEED = 99999;

bool IsVariable(std::string_view entry, std::string_view name) {
    return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
}

/// This process's environment, marked as a whole run's child. The whole run takes the shard, so
/// a child runs the test that it is given.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> environment;
    environment.emplace_back(STARTED_BY_A_WHOLE_RUN).append("=1");
    for (char** entry = environ; *entry; ++entry) {
        if (!IsVariable(*entry, STARTED_BY_A_WHOLE_RUN) && !IsVariable(*entry, SHARD_COUNT) &&
            !IsVariable(*entry, SHARD_INDEX)) {
            environment.emplace_back(*entry);
        }
    }
    return environment;
}

struct Finished {
    int status = -1;
    /// Both of its streams.
    std::string output;
};

/// Runs this program as a whole run's child with `arguments`, and waits for its end. Only its
/// error stream is let through when `keepErrors`.
Finished RunSelf(const std::vector<std::string>& arguments, bool keepErrors = false) {
    static const std::vector<std::string> environment = ChildEnvironment();
    std::vector<std::string> words{SELF};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const huevella::StartedProgram child =
        huevella::StartProgram(words, environment, keepErrors, false);
    if (child.output < 0) return {-1, "Could not start " + std::string(SELF) + "\n"};

    Finished finished;
    char buffer[4096];
    for (ssize_t count; (count = read(child.output, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            finished.output.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    close(child.output);
    while (waitpid(child.process, &finished.status, 0) < 0 && errno == EINTR) {
    }
    return finished;
}

/// True in a program that a whole run started. The mark is taken off, so that a program that one
/// of its tests starts is not taken for a child.
bool TakeChildMark() {
    const bool marked = std::getenv(STARTED_BY_A_WHOLE_RUN.data()) != nullptr;
    unsetenv(STARTED_BY_A_WHOLE_RUN.data());
    return marked;
}

/// The filter names one test or none when it has no pattern, no list and no exclusion.
bool NamesOneTest(std::string_view filter) {
    return filter.find_first_of("*?:-") == std::string_view::npos;
}

bool IsDisabled(std::string_view name) {
    return name.starts_with("DISABLED_");
}

bool IsName(std::string_view text) {
    return !text.empty() && text.find(' ') == std::string_view::npos;
}

struct Listing {
    /// The tests that it selects, by their full names.
    std::vector<std::string> names;
    /// Its first line that is neither a suite nor a test, if any.
    std::optional<std::string> strayLine;
};

/// Reads the framework's listing of this program's tests: a suite, then its tests indented by
/// two spaces, each maybe followed by a comment on its parameter.
Listing ParseListing(std::string_view text) {
    Listing listing;
    std::string suite;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view whole = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::string_view line = whole.substr(0, whole.find("  #"));
        if (IsName(line) && line.ends_with('.')) {
            suite = line;
            continue;
        }
        const std::string_view test = line.substr(std::min<std::size_t>(2, line.size()));
        if (suite.empty() || !line.starts_with("  ") || !IsName(test)) {
            listing.strayLine = whole;
            return listing;
        }
        const bool disabled = IsDisabled(suite) || IsDisabled(test);
        if (!disabled || GTEST_FLAG_GET(also_run_disabled_tests))
            listing.names.push_back(suite + std::string(test));
    }
    return listing;
}

/// False unless all of `text` is a whole number.
bool ReadWholeNumber(const char* text, int& number) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end;
}

/// The tests of this run's shard, picked from the listed ones as the framework picks them, or
/// none when the framework would refuse the shard that the environment gives.
std::optional<std::vector<std::string>> TestsOfShard(std::vector<std::string> names) {
    const char* countText = std::getenv(SHARD_COUNT);
    const char* indexText = std::getenv(SHARD_INDEX);
    if (!countText && !indexText) return names;
    int count = 0, index = 0;
    if (!countText || !indexText || !ReadWholeNumber(countText, count) ||
        !ReadWholeNumber(indexText, index) || index < 0 || index >= count) {
        return std::nullopt;
    }
    std::vector<std::string> shard;
    for (std::size_t i = index; i < names.size(); i += count) shard.push_back(names[i]);
    return shard;
}

enum class Verdict { Passed, Skipped, Failed };

/// The rules by which CTest judges a test.
Verdict Judge(const Finished& run) {
    if (run.output.find("[  SKIPPED ]") != std::string::npos) return Verdict::Skipped;
    // The leak checker of one compiler can crash at exit after the test has passed.
    const std::size_t passed = run.output.find("[  PASSED  ] 1 test.");
    if (passed != std::string::npos &&
        run.output.find("LeakSanitizer has encountered a fatal error", passed) !=
            std::string::npos) {
        return Verdict::Skipped;
    }
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 ? Verdict::Passed
                                                                 : Verdict::Failed;
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    return "could not be run";
}

std::string Tests(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

void ListThose(const char* tag, const std::vector<std::string>& names, const char* summary) {
    if (names.empty()) return;
    std::printf("%s %s, %s\n", tag, Tests(names.size()).c_str(), summary);
    for (const std::string& name : names) std::printf("%s %s\n", tag, name.c_str());
}

int RunEachAlone(const std::vector<std::string>& arguments, const std::vector<std::string>& names) {
    const unsigned width =
        std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), names.size()));
    std::printf("[==========] Running %s, each in a process of its own, %u at a time.\n",
                Tests(names.size()).c_str(), width);
    std::fflush(stdout);

    std::mutex lock;
    std::vector<std::string> skipped, failed;
    std::atomic<std::size_t> next = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto work = [&] {
        for (std::size_t i; (i = next++) < names.size();) {
            std::vector<std::string> line = arguments;
            // The last flag given counts. A repeated run is repeated here, each time whole.
            line.emplace_back("--gtest_repeat=1");
            line.push_back("--gtest_filter=" + names[i]);
            const auto began = std::chrono::steady_clock::now();
            const Finished run = RunSelf(line);
            const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - began);

            const std::scoped_lock held(lock);
            switch (Judge(run)) {
                case Verdict::Passed:
                    std::printf("[       OK ] %s (%lld ms)\n", names[i].c_str(),
                                static_cast<long long>(milliseconds.count()));
                    break;
                case Verdict::Skipped:
                    std::printf("[  SKIPPED ] %s (%lld ms)\n", names[i].c_str(),
                                static_cast<long long>(milliseconds.count()));
                    skipped.push_back(names[i]);
                    break;
                case Verdict::Failed:
                    std::printf("%s[  FAILED  ] %s (%lld ms), which %s\n", run.output.c_str(),
                                names[i].c_str(), static_cast<long long>(milliseconds.count()),
                                HowItEnded(run.status).c_str());
                    failed.push_back(names[i]);
                    break;
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < width; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    std::ranges::sort(skipped);
    std::ranges::sort(failed);
    const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("[==========] %s ran. (%lld ms total)\n", Tests(names.size()).c_str(),
                static_cast<long long>(total.count()));
    std::printf("[  PASSED  ] %s.\n", Tests(names.size() - skipped.size() - failed.size()).c_str());
    ListThose("[  SKIPPED ]", skipped, "listed below:");
    ListThose("[  FAILED  ]", failed, "listed below; run one alone with --gtest_filter=NAME:");
    return failed.empty() ? 0 : 1;
}

/// The first seed of shuffling, from the flag or else from the clock, as the framework takes it.
int FirstSeed() {
    const int flag = GTEST_FLAG_GET(random_seed);
    if (flag > 0 && flag <= MOST_RANDOM_SEED) return flag;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<int>(milliseconds.count() % MOST_RANDOM_SEED) + 1;
}

/// Runs the whole run as often as the framework's repeat flag says, and fails when any run does.
int RunRepeatedly(const std::vector<std::string>& arguments, std::vector<std::string> names) {
    const int repeat = GTEST_FLAG_GET(repeat);
    int seed = FirstSeed();
    int status = 0;
    for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
        if (GTEST_FLAG_GET(shuffle)) {
            std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
            std::ranges::shuffle(names, std::mt19937(seed));
            seed = seed % MOST_RANDOM_SEED + 1;
        }
        if (RunEachAlone(arguments, names) != 0) status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const bool startedByAWholeRun = TakeChildMark();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (startedByAWholeRun || testing::internal::g_help_flag || GTEST_FLAG_GET(list_tests) ||
        NamesOneTest(GTEST_FLAG_GET(filter))) {
        return RUN_ALL_TESTS();
    }

    std::vector<std::string> listing = arguments;
    listing.emplace_back("--gtest_list_tests");
    const Finished listed = RunSelf(listing, true);
    if (Judge(listed) != Verdict::Passed) {
        std::fputs(listed.output.c_str(), stdout);
        std::fprintf(stderr, "The tests could not be listed: the listing %s\n",
                     HowItEnded(listed.status).c_str());
        return 1;
    }
    const Listing parsed = ParseListing(listed.output);
    if (parsed.strayLine) {
        std::fprintf(stderr,
                     "The tests could not be listed: the listing holds a line that names no "
                     "test: \"%s\"\n",
                     parsed.strayLine->c_str());
        return 1;
    }
    // A shard that the framework would refuse is refused by it, in this process.
    const std::optional<std::vector<std::string>> names = TestsOfShard(parsed.names);
    if (!names || names->empty() || (names->size() == 1 && GTEST_FLAG_GET(repeat) == 1))
        return RUN_ALL_TESTS();
    return RunRepeatedly(arguments, *names);
}
