#include "rtffields.h"

#include "rtfindexentries.h"
#include "rtflinks.h"

#include <utility>

namespace helpviewer {

namespace {

constexpr std::size_t maximumFields = 65536;
constexpr qsizetype maximumInstructionLength = 4096;
constexpr qsizetype maximumIndexEntryLength = 1024;

} // namespace

int RtfFields::open()
{
    if (instructions_.size() >= maximumFields)
        return -1;
    instructions_.emplace_back();
    return static_cast<int>(instructions_.size()) - 1;
}

void RtfFields::appendToInstruction(int field, QChar c)
{
    QString &instruction = instructions_[static_cast<std::size_t>(field)];
    if (instruction.size() < maximumInstructionLength)
        instruction.append(c);
}

QString RtfFields::linkAddress(int field) const
{
    return hyperlinkAddress(instructions_[static_cast<std::size_t>(field)]);
}

QStringList RtfFields::indexEntry(int field) const
{
    return indexFieldEntry(instructions_[static_cast<std::size_t>(field)]);
}

void RtfIndexEntryText::start()
{
    levels_ = QStringList {QString()};
    length_ = 0;
}

void RtfIndexEntryText::append(QChar c)
{
    if (levels_.isEmpty())
        levels_.append(QString());
    if (length_++ < maximumIndexEntryLength)
        levels_.last().append(c);
}

// Counted like a character, so that a flood of them cannot grow the list without end.
void RtfIndexEntryText::startSubentry()
{
    if (length_++ < maximumIndexEntryLength)
        levels_.append(QString());
}

QStringList RtfIndexEntryText::take()
{
    length_ = 0;
    return tidiedIndexEntry(std::exchange(levels_, {}));
}

} // namespace helpviewer
