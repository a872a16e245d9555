#include "engine/core/Log.h"
#include "support/ChildProcess.h"
#include "support/Table.h"

namespace huevella {
namespace {

/// A process can run the app only once, so each benchmark gets its own.
bool RunApart(const std::string& name) {
    ChildProcess process([&] {
        Table table;
        return benchmark::RunSpecifiedBenchmarks(&table, "^" + name + "(/|$)") == 1 &&
               !table.HasFailed();
    });
    return process.Wait();
}

}  // namespace
}  // namespace huevella

/// Runs the benchmarks whose name contains the first argument, or all of them.
int main(int argc, char** argv) {
    using namespace huevella;
    benchmark::Initialize(&argc, argv);
    Log::SetPrintedLevel(LogLevel::Error);

    Table::PrintHeading();
    bool allRan = true;
    for (const std::string& name : Table::Benchmarks()) {
        if (argc < 2 || name.find(argv[1]) != name.npos) allRan &= RunApart(name);
    }
    return allRan ? 0 : 1;
}
