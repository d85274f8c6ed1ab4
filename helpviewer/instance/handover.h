#pragma once

// The message by which a viewer that was started on a help file hands its topic over to the
// viewer that already shows that file, and the answer it gets. Three lines of UTF-8, each
// ending in "\n": a fixed first line, the canonical path of the help file, the topic (empty
// for the contents). Whatever arrives on the socket is untrusted: anything else is malformed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace helpviewer {

struct Handover
{
    QString helpFile; // canonical path
    QString topic;
};

// The longest message a viewer reads; a longer one is malformed without being read further.
inline constexpr qsizetype maxHandoverSize = 16 * 1024;

inline constexpr QByteArrayView handoverFirstLine = "PAGELORN-THEMA 1\n";
// What the open viewer answers once it has taken the topic over.
inline constexpr QByteArrayView handoverAccepted = "OK\n";

// The message for a handover; empty when no message could carry it (a line break or other
// control character in the path or topic, or too long).
QByteArray handoverMessage(const Handover &handover);

struct HandoverReading
{
    enum class State {
        Incomplete, // may still become a message when more bytes arrive
        Complete,
        Malformed, // never becomes one: the connection is given up
    };
    State state = State::Incomplete;
    Handover handover; // when complete
};

// Reads the bytes received so far on one connection.
HandoverReading readHandover(QByteArrayView bytes);

} // namespace helpviewer
