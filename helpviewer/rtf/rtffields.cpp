/*
 * Stores what the parser gathers character by character and interprets it once the group ends or
 * the link is needed. RtfFields keeps an instruction for each field, addressed by the number
 * open() returned; RtfIndexEntryText keeps one entry between start() and take(). Both cap their
 * growth, so overlong input is cut short.
 */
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
    if (m_instructions.size() >= maximumFields)
        return -1;
    m_instructions.emplace_back();
    return static_cast<int>(m_instructions.size()) - 1;
}

// field must be a number from open(), not -1, as the index is not checked.
void RtfFields::appendToInstruction(int field, QChar c)
{
    QString &instruction = m_instructions[static_cast<std::size_t>(field)];
    if (instruction.size() < maximumInstructionLength)
        instruction.append(c);
}

QString RtfFields::linkAddress(int field) const
{
    return hyperlinkAddress(m_instructions[static_cast<std::size_t>(field)]);
}

QStringList RtfFields::indexEntry(int field) const
{
    return indexFieldEntry(m_instructions[static_cast<std::size_t>(field)]);
}

void RtfIndexEntryText::start()
{
    m_levels = QStringList {QString()};
    m_length = 0;
}

void RtfIndexEntryText::append(QChar c)
{
    // take() leaves no level behind, and last() needs one.
    if (m_levels.isEmpty())
        m_levels.append(QString());
    if (m_length++ < maximumIndexEntryLength)
        m_levels.last().append(c);
}

// Counted like a character, so that a flood of them cannot grow the list without end.
void RtfIndexEntryText::startSubentry()
{
    if (m_length++ < maximumIndexEntryLength)
        m_levels.append(QString());
}

QStringList RtfIndexEntryText::take()
{
    m_length = 0;
    return tidiedIndexEntry(std::exchange(m_levels, {}));
}

} // namespace helpviewer
