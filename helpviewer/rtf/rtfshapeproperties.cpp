#include "rtfshapeproperties.h"

namespace helpviewer {

namespace {

// Longer than any property's name; the rest of a damaged one is not kept.
constexpr qsizetype maximumPropertyName = 32;

} // namespace

void RtfShapeProperties::startName()
{
    m_name.clear();
}

void RtfShapeProperties::nameCharacter(QChar c)
{
    if (m_name.size() < maximumPropertyName)
        m_name.append(c);
}

bool RtfShapeProperties::nameIs(QStringView name) const
{
    return QStringView(m_name).trimmed() == name;
}

bool RtfShapeProperties::startValue()
{
    if (!nameIs(u"wzDescription"))
        return false;
    m_description.clear(); // a property given twice counts as given last
    return true;
}

void RtfShapeProperties::valueCharacter(QChar c)
{
    if (m_description.size() >= maximumDescription)
        return;
    // A line break or tab stays a gap between words; other control characters say nothing.
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator)
        m_description.append(u' ');
    else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
        m_description.append(c);
}

QString RtfShapeProperties::description() const
{
    QString description = m_description.simplified();
    if (!description.isEmpty() && description.back().isHighSurrogate())
        description.chop(1); // the pair was cut at the bound
    return description;
}

} // namespace helpviewer
