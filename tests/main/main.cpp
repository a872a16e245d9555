// The main of every test program. A run that names one test, as CTest's runs do, or that lists
// them, goes on in this process. A run that selects more starts this program again for each of
// them, a few at a time, so that no test meets what another left behind and the verdict is CTest's.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* SELF = "/proc/self/exe";

struct Finished {
    int status = -1;
    /// Both of its streams.
    std::string output;
};

/// Runs this program with `arguments`, and waits for its end. Only its error stream is let through
/// when `keepErrors`.
Finished RunSelf(const std::vector<std::string>& arguments, bool keepErrors = false) {
    std::vector<char*> line{const_cast<char*>(SELF)};
    for (const std::string& argument : arguments)
        line.push_back(const_cast<char*>(argument.data()));
    line.push_back(nullptr);

    // Both ends close in every other child, or a reader would wait for children that are not its.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {-1, "Could not make a pipe\n"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!keepErrors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, SELF, &actions, nullptr, line.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    Finished finished;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            finished.output.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    if (failure != 0) return {-1, "Could not start " + std::string(SELF) + "\n"};
    while (waitpid(child, &finished.status, 0) < 0 && errno == EINTR) {
    }
    return finished;
}

/// The filter names one test or none when it has no pattern, no list and no exclusion.
bool NamesOneTest(std::string_view filter) {
    return filter.find_first_of("*?:-") == std::string_view::npos;
}

bool IsDisabled(std::string_view name) {
    return name.starts_with("DISABLED_");
}

/// The tests that the listing of this program's run selects, by their full names.
std::vector<std::string> ParseListing(std::string_view listing) {
    std::vector<std::string> names;
    std::string suite;
    while (!listing.empty()) {
        const std::size_t end = std::min(listing.find('\n'), listing.size());
        std::string_view line = listing.substr(0, end);
        listing.remove_prefix(std::min(end + 1, listing.size()));
        line = line.substr(0, line.find("  #"));
        if (line.empty()) continue;
        if (!line.starts_with(' ')) {
            suite = line;
            continue;
        }
        const std::string_view test = line.substr(line.find_first_not_of(' '));
        const bool disabled = IsDisabled(suite) || IsDisabled(test);
        if (!disabled || GTEST_FLAG_GET(also_run_disabled_tests))
            names.push_back(suite + std::string(test));
    }
    return names;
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
            // The last filter given counts.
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests) || NamesOneTest(GTEST_FLAG_GET(filter))) return RUN_ALL_TESTS();

    std::vector<std::string> listing = arguments;
    listing.push_back("--gtest_list_tests");
    const Finished listed = RunSelf(listing, true);
    if (Judge(listed) != Verdict::Passed) {
        std::fputs(listed.output.c_str(), stdout);
        std::fprintf(stderr, "The tests could not be listed: the listing %s\n",
                     HowItEnded(listed.status).c_str());
        return 1;
    }
    const std::vector<std::string> names = ParseListing(listed.output);
    if (names.size() <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(arguments, names);
}
