// The help viewer's search on a large help file: the index's build time and memory, and the
// time of typical queries (whole words, word forms, several words, a typo, a phrase, no hit).
//   searchbench <help file> [runs per query, default 21]

#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/topicsearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// Resident memory of this process in bytes (Linux).
long long residentBytes()
{
    // The first two fields are the total and the resident size, both counted in pages.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    // Takes a page as 4 KiB: 2560 resident pages give 10 MiB.
    return resident * 4096;
}

// Sorts its own copy and takes the element at size / 2: of 21 times the 11th, of an even number
// the upper of the two middle ones. The list must not be empty.
double medianMilliseconds(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: searchbench <help file> [runs]\n");
        return 2;
    }
    // At least one run, so that the median has a value; text that is not a number counts as 0 and
    // becomes 1.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const helpviewer::HelpFile help = helpviewer::readHelpFile(file.readAll().toStdString());

    // Taken after the help file is read, so the growth shows what the search adds and not the help
    // itself.
    const long long before = residentBytes();
    QElapsedTimer clock;
    clock.start();
    helpviewer::TopicSearch search(help);
    // Without a time limit, so the deadline cannot cut the preparation short.
    search.prepare(QDeadlineTimer(QDeadlineTimer::Forever));
    search.find(QStringLiteral("Kosten")); // sorts the word list, as the first search does
    // The clock is read before the memory, which keeps reading /proc out of the build time.
    const double buildMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const long long grown = residentBytes() - before;

    std::printf("%-34s %10s\n", "index of", "value");
    std::printf("%-34s %10zu\n", "topics", help.sections.size());
    std::printf("%-34s %10.1f\n", "build time (ms)", buildMs);
    std::printf("%-34s %10.1f\n", "memory, counted (MiB)",
                static_cast<double>(search.index().memoryUsed()) / (1024.0 * 1024.0));
    std::printf("%-34s %10.1f\n", "memory, resident growth (MiB)",
                static_cast<double>(grown) / (1024.0 * 1024.0));
    std::printf("\n%-34s %8s %10s\n", "query", "hits", "median ms");
    // The first two spell one word with an umlaut and with "ae", the fourth swaps two letters, and
    // the quotes mark a phrase. "Thema 005001" is the middle topic of a generated project with
    // 10,000 topics.
    const QStringList queries {QStringLiteral("Gebäude"),
                               QStringLiteral("Gebaeude"),
                               QStringLiteral("Reichweiten Kosten"),
                               QStringLiteral("Geschwindigkiet"),
                               QStringLiteral("\"Hilfe zum Fenster\""),
                               QStringLiteral("Thema 005001"),
                               QStringLiteral("Fenst"),
                               QStringLiteral("Mammutpanzer")};
    for (const QString &query : queries) {
        std::vector<qint64> times;
        std::size_t hits = 0;
        for (int run = 0; run < runs; ++run) {
            // Restarted for each run, so storing the previous time is not counted.
            clock.restart();
            hits = search.find(query).size();
            times.push_back(clock.nsecsElapsed());
        }
        std::printf("%-34s %8zu %10.2f\n", query.toUtf8().constData(), hits,
                    medianMilliseconds(times));
    }
    return 0;
}
