#pragma once

#include <QCursor>
#include <QString>

class QLabel;

namespace common {

// Where an About dialog's two links lead, from the program's publisher record: its web page,
// and a new mail to its address whose subject names the program and its version.
struct AboutLinkTargets
{
    QString webAddress;
    QString mailAddress;
    QString mailSubject;
};

// The two link labels of an About dialog: on a grey ground, with the link pointer over the web
// link (the dialog's load step gives the mail link the same), dark red while the mouse is
// pressed on one, and a click opens what it leads to. The handlers of the dialog's label array
// pass every label on; what is no link is left alone.
class AboutLinks
{
public:
    AboutLinks(QLabel *web, QLabel *mail, AboutLinkTargets targets, const QCursor &pointer);

    void mouseDown(QLabel *label) const;
    void mouseUp(QLabel *label) const;
    void click(const QLabel *label) const;

private:
    bool isLink(const QLabel *label) const;

    QLabel *m_web;
    QLabel *m_mail;
    AboutLinkTargets m_targets;
};

} // namespace common
