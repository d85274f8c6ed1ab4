// Start-up of whole programs against a yardstick, as a table: the median time from the start
// of the process to its first window shown, the median processor time and the median peak
// memory up to then.
//   startup <runs> <probe library> <label>:<window>:<program>[:<argument>...] ...
// The first program is the yardstick and the second a second one; the runs of all programs take
// turns, so a slow phase of the machine hits them alike.

#include "startupdriver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

bench::Program programFrom(const std::string &description)
{
    std::vector<std::string> parts;
    std::stringstream stream(description);
    for (std::string part; std::getline(stream, part, ':');)
        parts.push_back(part);
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    return {parts[0], parts[1], parts[2], {parts.begin() + 3, parts.end()}};
}

template<typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup <runs> <probe> <label>:<window>:<program>[:arg]...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string probe = argv[2];
    std::vector<bench::Program> programs;
    for (int i = 3; i < argc; ++i)
        programs.push_back(programFrom(argv[i]));

    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<double>> processorTimes(programs.size());
    std::vector<std::vector<long>> memory(programs.size());
    for (int run = -1; run < runs; ++run) { // run -1 warms the file cache
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto sample = bench::measureStartup(programs[p], probe);
            if (!sample) {
                std::fprintf(stderr, "%s showed no window \"%s\"\n", programs[p].label.c_str(),
                             programs[p].windowName.c_str());
                return 1;
            }
            if (run >= 0) {
                times[p].push_back(sample->milliseconds);
                processorTimes[p].push_back(sample->processorMilliseconds);
                memory[p].push_back(sample->peakKibibytes);
            }
        }
    }

    const double baseTime = median(times[0]);
    const double baseMemory = static_cast<double>(median(memory[0]));
    const std::size_t second = std::min<std::size_t>(1, programs.size() - 1);
    const double secondTime = median(times[second]);
    const double baseProcessorTime = median(processorTimes[0]);
    std::printf("%-12s %12s %8s %10s %8s %8s %14s %8s\n", "program", "start-up ms", "ratio",
                "ratio 2nd", "cpu ms", "ratio", "peak MiB", "ratio");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double time = median(times[p]);
        const double processorTime = median(processorTimes[p]);
        const double peak = static_cast<double>(median(memory[p]));
        std::printf("%-12s %12.1f %8.2f %10.2f %8.1f %8.2f %14.1f %8.2f\n",
                    programs[p].label.c_str(), time, time / baseTime, time / secondTime,
                    processorTime, processorTime / baseProcessorTime, peak / 1024.0,
                    peak / baseMemory);
    }
    std::printf("(medians of %d runs each, offscreen; ratios against %s, \"ratio 2nd\" against "
                "%s; cpu: user and system time of all threads)\n",
                runs, programs[0].label.c_str(), programs[second].label.c_str());
    return 0;
}
