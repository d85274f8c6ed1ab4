#pragma once

// Fields and index entries as the parser meets them: the instruction of each {\field}, which
// makes its result a link or marks an index entry, and the text of an {\xe} entry.

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace helpviewer {

class RtfFields
{
public:
    // The number of a new field; -1 once there are more fields than any real text has.
    int open();
    void appendToInstruction(int field, QChar c);
    // The address the field's result links to, empty unless it is a link.
    QString linkAddress(int field) const;
    // The index entry the field marks, empty unless it marks one.
    QStringList indexEntry(int field) const;

private:
    std::vector<QString> m_instructions;
};

class RtfIndexEntryText
{
public:
    void start();
    void append(QChar c);
    void startSubentry();
    // The entry's levels, tidied; the text is empty again after it.
    QStringList take();

private:
    QStringList m_levels;
    qsizetype m_length = 0;
};

} // namespace helpviewer
