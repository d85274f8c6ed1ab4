// The editor's file operations on generated projects of 1,000, 10,000 and 100,000 topics, each
// against copying the same bytes with the standard library, then a table of the ratios.
//   fileops [--max-topics=N] [Google Benchmark options]

#include "bench/fileops/editoroperations.h"
#include "bench/fileops/ratiotable.h"
#include "bench/generator/projectgenerator.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Case
{
    bench::GeneratedProject project;
    std::string pristine; // the project file as generated, to start each change from
    fs::path helpFile;
    fs::path copyTarget;
    helpformat::Lines lines; // the project's lines, for building with the standard library
    std::string label; // "TXT/1000"
};

std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The yardstick: the file's bytes copied with the standard library's streams.
void plainCopy(const fs::path &from, const fs::path &to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// The fairer yardstick of a build: the same work with the standard library's streams. For a
// TXT help the help file is a copy of the project; for an RTF help every line is written with
// CR LF, except that each line after one beginning with "[" names a topic file, which is
// opened, copied into the help file and closed, one file after the other.
void plainBuild(const Case &c, const fs::path &to)
{
    if (helpformat::isTxt(c.project.kind)) {
        plainCopy(c.project.projectFile, to);
        return;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        if (i > 0 && !c.lines[i - 1].empty() && c.lines[i - 1].front() == '[') {
            std::ifstream in(c.lines[i], std::ios::binary);
            out << in.rdbuf() << "\r\n";
        } else {
            out << c.lines[i] << "\r\n";
        }
    }
}

QString qPath(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

// A change starts from the generated project each time, with the view showing it and edited
// by the user, so that the save within the command takes the view's text anew.
void restore(benchmark::State &state, bench::EditorOperations &editor, const Case &c)
{
    state.PauseTiming();
    writeBytes(c.project.projectFile, c.pristine);
    editor.reloadView();
    editor.editView();
    state.ResumeTiming();
}

void editBeforehand(benchmark::State &state, bench::EditorOperations &editor)
{
    state.PauseTiming();
    editor.editView();
    state.ResumeTiming();
}

void registerCase(const std::shared_ptr<Case> &c, bench::EditorOperations &editor)
{
    const auto name = [&](const char *operation) {
        return std::string(operation) + "/" + c->label;
    };
    const std::string newName = "Neues Thema";
    const std::string newBody = helpformat::isTxt(c->project.kind) ? "Ein neuer Text." : "neu.rtf";
    const auto add = [&](const char *operation, auto function) {
        benchmark::RegisterBenchmark(name(operation).c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };

    add("copy", [c](benchmark::State &state) {
        for (auto _ : state)
            plainCopy(c->project.projectFile, c->copyTarget);
    });
    add("copy-help", [c](benchmark::State &state) {
        for (auto _ : state)
            plainCopy(c->helpFile, c->copyTarget);
    });
    add("build-plain", [c](benchmark::State &state) {
        for (auto _ : state)
            plainBuild(*c, c->copyTarget);
    });
    add("open", [c, &editor](benchmark::State &state) {
        for (auto _ : state)
            editor.open(c->project);
    });
    add("save", [c, &editor](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            editBeforehand(state, editor);
            editor.save();
        }
    });
    add("add", [c, &editor, newName, newBody](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            restore(state, editor, *c);
            editor.addTopic(newName, newBody);
        }
    });
    add("add-file-only", [c, &editor, newName, newBody](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            restore(state, editor, *c);
            editor.addTopicToFile(newName, newBody);
        }
    });
    add("reload", [c, &editor, newName, newBody](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            restore(state, editor, *c);
            state.PauseTiming();
            editor.save();
            editor.addTopicToFile(newName, newBody);
            state.ResumeTiming();
            editor.reloadView();
        }
    });
    add("delete", [c, &editor](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            restore(state, editor, *c);
            editor.deleteTopic(c->project.middleTopic);
        }
    });
    add("build", [c, &editor](benchmark::State &state) {
        editor.open(c->project);
        for (auto _ : state) {
            editBeforehand(state, editor);
            editor.build(qPath(c->helpFile));
        }
    });
}

int maxTopics(int &argc, char **argv)
{
    int max = 100'000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--max-topics=", 13) == 0) {
            max = std::atoi(argv[i] + 13);
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    return max;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int largest = maxTopics(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    bench::RatioTable table;
    bench::EditorOperations editor;
    std::vector<std::shared_ptr<Case>> cases;
    for (const auto kind : {helpformat::txtHelp, helpformat::rtfHelp}) {
        for (const int topics : {1'000, 10'000, 100'000}) {
            if (topics > largest)
                continue;
            const fs::path caseFolder
                = folder.filePath(QString("%1-%2").arg(kind).arg(topics)).toStdString();
            fs::create_directory(caseFolder);
            auto c = std::make_shared<Case>();
            c->project = bench::generateProject(kind, topics, caseFolder);
            c->pristine = readBytes(c->project.projectFile);
            c->lines = helpformat::splitLines(c->pristine);
            c->helpFile = caseFolder / "hilfe.pgl";
            c->copyTarget = caseFolder / "kopie.qrp";
            c->label = std::string(helpformat::isTxt(kind) ? "TXT" : "RTF") + "/"
                + std::to_string(topics);
            // The help file exists before its copy is measured.
            editor.open(c->project);
            editor.build(qPath(c->helpFile));
            registerCase(c, editor);
            table.addCase(c->label, fs::file_size(c->project.projectFile),
                          fs::file_size(c->helpFile));
            cases.push_back(c);
        }
    }

    benchmark::RunSpecifiedBenchmarks(&table);
    table.print();
    benchmark::Shutdown();
    return 0;
}
