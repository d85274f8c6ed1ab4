#include "projectgenerator.h"

#include <cstdio>
#include <fstream>

namespace bench {

namespace {

// Text in the ANSI code page (the escapes are umlauts), about 450 bytes, for each RTF topic
// file: the help file of 100,000 topics has some 50 MB.
std::string topicText(int index)
{
    std::string text = "Thema " + std::to_string(index)
        + ": \xDC"
          "bersicht \xFC"
          "ber die Geb\xE4"
          "ude und Fahrzeuge dieser Partei.";
    text += "\r\nJede Einheit hat Kosten, Trefferpunkte, Reichweite und Geschwindigkeit; die "
            "Werte stehen im Informationsfenster.";
    text += "\r\nEin Doppelklick auf ein Bild \xF6"
            "ffnet die Informationen zu diesem Objekt, F1 "
            "\xF6"
            "ffnet die Hilfe zum Fenster.";
    text += "\r\nMit Esc schlie\xDF"
            "t sich das Fenster wieder; das Hauptfenster bleibt dabei "
            "ge\xF6"
            "ffnet und zeigt die Parteien.";
    return text;
}

// A TXT topic's text is its first line only (about 100 bytes): the editor's view refuses
// projects above 16 MB, and 100,000 topics make some 14 MB so.
std::string txtTopicText(int index)
{
    const auto text = topicText(index);
    return text.substr(0, text.find('\r'));
}

std::string rtfText(int index)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
           "\\f0\\fs20\\b "
        + topicName(index) + "\\b0\\par\r\n" + topicText(index) + "\\par\r\n}";
}

void writeBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::string topicName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "Thema %06d", index);
    return name;
}

GeneratedProject generateProject(helpformat::HelpKind kind, int topics,
                                 const std::filesystem::path &folder)
{
    const bool txt = helpformat::isTxt(kind);
    GeneratedProject generated {
        kind, topics,
        folder / (std::string(txt ? "txt" : "rtf") + "-" + std::to_string(topics) + ".qrp"),
        topicName(topics / 2 + 1)};
    helpformat::Lines lines = helpformat::newProject(kind, "Benchmark");
    // The contents list ends at the first empty line from firstListLine on.
    auto listEnd = static_cast<std::size_t>(helpformat::firstListLine(kind) - 1);
    for (int i = 1; i <= topics; ++i)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(listEnd++), topicName(i));
    std::string bytes = helpformat::joinLines(lines);
    for (int i = 1; i <= topics; ++i) {
        bytes += '[';
        bytes += topicName(i);
        bytes += "]\r\n";
        if (txt) {
            bytes += txtTopicText(i) + "\r\n";
        } else {
            const auto rtfFile = folder / ("thema" + std::to_string(i) + ".rtf");
            writeBytes(rtfFile, rtfText(i));
            bytes += rtfFile.string() + "\r\n";
        }
        bytes += "\r\n";
    }
    writeBytes(generated.projectFile, bytes);
    return generated;
}

} // namespace bench
