#pragma once

// Links in help topics. A topic links with a hyperlink field; the text it shows carries the
// link's address as its anchor: a web or mail address as the author wrote it, or "#" and the
// name of a topic of the same help file (written HYPERLINK "#Name" or HYPERLINK \l "Name").

#include <QString>

namespace helpviewer {

struct LinkTarget
{
    enum class Kind { None, External, Topic };
    Kind kind = Kind::None;
    QString address; // the external address, or the topic's name
};

// What a link's address leads to: an empty one nowhere, "#Name" the topic Name, anything else
// the outside world (a web page, a mail address).
LinkTarget linkTarget(const QString &href);

// The address a field instruction links to: a HYPERLINK field's, or "#" and the bookmark of a
// cross reference (REF, NOTEREF, PAGEREF) that its \h switch makes a link; empty for others.
QString hyperlinkAddress(const QString &instruction);

} // namespace helpviewer
