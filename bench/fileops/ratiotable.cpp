/*
 * Keeps the time of each finished benchmark while still passing the results on to the console,
 * then joins the times with the registered cases into one row per project. The two sides meet only
 * through the name "<operation>/<label>", so a label given to addCase must match the one used at
 * registration. print belongs after the benchmarks have run, since it reads what ReportRuns has
 * stored.
 */
#include "ratiotable.h"

#include <cstdio>

namespace bench {

void RatioTable::addCase(const std::string &label, std::uintmax_t projectBytes,
                         std::uintmax_t helpBytes)
{
    m_cases.push_back({label, projectBytes, helpBytes});
}

void RatioTable::ReportRuns(const std::vector<Run> &runs)
{
    for (const auto &run : runs) {
        // Aggregates such as mean or median are skipped, and with repetitions the last one
        // overwrites the earlier ones. The time comes in the benchmark's own unit, so the
        // benchmarks must be registered in milliseconds.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            m_milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioTable::milliseconds(const std::string &operation, const std::string &label) const
{
    // Operation "open" and label "TXT/1000" look up "open/TXT/1000"; 0.0 stands for a benchmark
    // without a result.
    const auto found = m_milliseconds.find(operation + "/" + label);
    return found == m_milliseconds.end() ? 0.0 : found->second;
}

void RatioTable::print() const
{
    std::printf("\n%-11s %8s %8s | %15s %15s %15s %15s %15s | %9s %15s | %9s %9s\n", "project",
                "MB", "copy ms", "open", "save", "add topic", "delete topic", "build", "plain bld",
                "build/plain", "add: file", "add: view");
    for (const auto &c : m_cases) {
        const double copy = milliseconds("copy", c.label);
        if (copy <= 0)
            continue; // not run (--benchmark_filter)
        const double copyHelp = milliseconds("copy-help", c.label);
        // A time of 12 ms against a yardstick of 4 ms gives "12.0 ( 3.0x)"; a yardstick of 0 gives
        // the ratio 0.0 instead of dividing by it.
        const auto cell = [&](const char *operation, double yardstick) {
            const double time = milliseconds(operation, c.label);
            char text[32];
            std::snprintf(text, sizeof text, "%8.1f (%4.1fx)", time,
                          yardstick > 0 ? time / yardstick : 0.0);
            return std::string(text);
        };
        const double plainBuild = milliseconds("build-plain", c.label);
        // The strings returned by cell live until the whole printf call has ended, so their c_str
        // pointers stay valid. The build appears twice, against copying the help file and against
        // the plain build.
        std::printf("%-11s %8.1f %8.1f | %15s %15s %15s %15s %15s | %9.1f %15s | %9.1f %9.1f\n",
                    c.label.c_str(), static_cast<double>(c.projectBytes) / 1e6, copy,
                    cell("open", copy).c_str(), cell("save", copy).c_str(),
                    cell("add", copy).c_str(), cell("delete", copy).c_str(),
                    cell("build", copyHelp).c_str(), plainBuild, cell("build", plainBuild).c_str(),
                    milliseconds("add-file-only", c.label), milliseconds("reload", c.label));
    }
    std::printf("Times in ms (ratio to copying the project file with std::ifstream/ofstream; "
                "build: to copying the help file; build/plain: to building it with "
                "std::ifstream/ofstream, each topic file opened in turn). Save, add, delete and "
                "build follow an edit of the view. add: file = rewriting the file alone, "
                "add: view = updating the view alone after that rewrite.\n");
}

} // namespace bench
