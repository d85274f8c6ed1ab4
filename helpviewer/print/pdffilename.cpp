#include "pdffilename.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <iterator>

namespace helpviewer {

namespace {

QString pdfSuffix()
{
    return QStringLiteral(".pdf");
}

// What a topic without a usable letter in its name is saved as.
QString fallbackName()
{
    return QStringLiteral("Thema");
}

bool isForbidden(char32_t c)
{
    switch (c) {
    case u'/':
    case u'\\':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
    case 0x2028: // line and paragraph separators end a line like a control character
    case 0x2029:
        return true;
    default:
        return QChar::category(c) == QChar::Other_Control;
    }
}

// Each run of forbidden characters, and each half of a broken surrogate pair (which no file
// system's encoding can write), becomes one "-".
QString withForbiddenReplaced(QStringView name)
{
    QString result;
    result.reserve(name.size());
    bool replacing = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name[i];
        const bool pair
            = unit.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(unit, name[i + 1]) : unit.unicode();
        const bool broken = unit.isSurrogate() && !pair;
        if (broken || isForbidden(c)) {
            if (!replacing)
                result += u'-';
            replacing = true;
            continue;
        }
        replacing = false;
        result += unit;
        if (pair)
            result += name[++i];
    }
    return result;
}

// Blanks and dots at the ends vanish on Windows, a leading dot hides the file on Linux and a
// leading "-" reads as an option on a command line; a "-" at the end is left of a replacement.
QStringView trimmed(QStringView name)
{
    const auto trimmable = [](QChar c) {
        return c.isSpace() || c == u'.' || c == u'-';
    };
    while (!name.isEmpty() && trimmable(name.front()))
        name = name.sliced(1);
    while (!name.isEmpty() && trimmable(name.back()))
        name.chop(1);
    return name;
}

// Cut at the end of a whole character (a letter with its accents stays whole).
QString shortened(const QString &name, int maxBytes)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    qsizetype bytes = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        bytes += QStringView(name).sliced(end, next - end).toUtf8().size();
        if (bytes > maxBytes)
            break;
        end = next;
    }
    return name.left(end);
}

// Windows keeps these names for devices, whatever suffixes follow them: "nul.txt_.pdf" is one.
bool isDeviceName(QStringView name)
{
    static constexpr QStringView devices[]
        = {u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4",
           u"COM5", u"COM6", u"COM7", u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3",
           u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9"};
    const QStringView stem = name.left(name.indexOf(u'.')).trimmed();
    return std::any_of(std::begin(devices), std::end(devices), [stem](QStringView device) {
        return stem.compare(device, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString pdfFileName(const QString &documentName)
{
    QStringView name(documentName);
    if (name.endsWith(pdfSuffix(), Qt::CaseInsensitive))
        name.chop(pdfSuffix().size());
    const int maxStemBytes = maxPdfFileNameBytes - static_cast<int>(pdfSuffix().size());
    QString stem = shortened(trimmed(withForbiddenReplaced(name)).toString(), maxStemBytes);
    stem = trimmed(stem).toString();
    if (stem.isEmpty())
        stem = fallbackName();
    else if (isDeviceName(stem))
        stem.insert(stem.contains(u'.') ? stem.indexOf(u'.') : stem.size(), u'_');
    return stem + pdfSuffix();
}

QString pdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QFileInfo folder(documents);
    if (!documents.isEmpty() && folder.isDir() && folder.isWritable())
        return documents;
    return QDir::homePath();
}

QString proposedPdfPath(const QString &documentName)
{
    return QDir(pdfFolder()).filePath(pdfFileName(documentName));
}

} // namespace helpviewer
