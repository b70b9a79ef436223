#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual table, then the ratio of each named pair (ours / baseline).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pair = std::pair<std::string, std::string>;
    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [ours, base] : m_pairs) {
            if (m_times.count(ours) && m_times.count(base) && m_times[base] > 0) {
                std::printf("ratio %s / %s: %.4g\n", ours.c_str(), base.c_str(),
                            m_times[ours] / m_times[base]);
            }
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_times;
};
