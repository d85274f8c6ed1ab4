#pragma once

// Collects the benchmark figures while Google Benchmark prints them and then prints what they
// mean: each operation's time as a multiple of copying the same bytes.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioTable : public benchmark::ConsoleReporter
{
public:
    // A project case, named as in the benchmarks' names ("<operation>/<case>").
    void addCase(const std::string &label, std::uintmax_t projectBytes, std::uintmax_t helpBytes);

    void ReportRuns(const std::vector<Run> &runs) override;

    void print() const;

private:
    double milliseconds(const std::string &operation, const std::string &label) const;

    struct CaseSize
    {
        std::string label;
        std::uintmax_t projectBytes = 0;
        std::uintmax_t helpBytes = 0;
    };
    std::vector<CaseSize> m_cases;
    std::map<std::string, double> m_milliseconds; // by benchmark name
};

} // namespace bench
