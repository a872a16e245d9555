#pragma once

#include <benchmark/benchmark.h>

namespace huevella {

/// Prints the figures of each benchmark as rows of one table, beside their targets.
class Table final : public benchmark::BenchmarkReporter {
public:
    /// Those that have rows, in the table's order.
    static std::vector<std::string> Benchmarks();
    static void PrintHeading();

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    bool HasFailed() const { return failed; }

private:
    bool failed = false;
};

}  // namespace huevella
