#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual table, then the ratio of each named pair (ours / baseline); a pair that
// names its items also gets the time per item of both.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string ours;
        std::string baseline;
        int items = 0;     // the work of one iteration, in items
        std::string item = {};  // what one item is, for the per-item line
    };
    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
            m_units[run.benchmark_name()] = benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pair& pair : m_pairs) {
            if (!m_times.count(pair.ours) || !m_times.count(pair.baseline) ||
                m_times[pair.baseline] <= 0) {
                continue;
            }
            const double ours = m_times[pair.ours] / m_units[pair.ours];
            const double baseline = m_times[pair.baseline] / m_units[pair.baseline];
            if (pair.items > 0) {
                std::printf("per %s: %.3f us (baseline %.3f us)\n", pair.item.c_str(),
                            ours * 1e6 / pair.items, baseline * 1e6 / pair.items);
            }
            std::printf("ratio %s / %s: %.4g\n", pair.ours.c_str(), pair.baseline.c_str(),
                        ours / baseline);
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_units;
};
