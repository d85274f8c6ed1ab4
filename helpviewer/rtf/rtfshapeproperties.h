#pragma once

// The properties of a drawing shape, {\sp{\sn name}{\sv value}}, as a shape's {\*\shpinst} and
// a picture's own {\*\picprop} give them: which property a value belongs to, and the text of
// the description ("wzDescription", a word processor's alternative text), which a screen
// reader speaks for the picture.

#include <QString>
#include <QStringView>

namespace helpviewer {

class RtfShapeProperties
{
public:
    // A longer description is cut: it comes from a file the viewer does not trust.
    static constexpr qsizetype maximumDescription = 500;

    void startName();
    void nameCharacter(QChar c);
    bool nameIs(QStringView name) const;
    // At \sv: whether the value's text is the description, which is then read.
    bool startValue();
    void valueCharacter(QChar c);
    // The description without control characters, its blanks collapsed; empty for none.
    QString description() const;

private:
    QString m_name;
    QString m_description;
};

} // namespace helpviewer
