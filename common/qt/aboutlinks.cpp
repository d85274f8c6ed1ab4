/*
 * Makes two labels look and act as links. The constructor sets the ground of both and the cursor
 * of one; after that the mouse handlers take a label, compare it by pointer with the two kept
 * ones, and recolour it or open its target.
 */
#include "common/qt/aboutlinks.h"

#include "common/qt/labelmouse.h"
#include "common/qt/links.h"

#include <QLabel>

namespace common {

AboutLinks::AboutLinks(QLabel *web, QLabel *mail, AboutLinkTargets targets, const QCursor &pointer)
    : m_web(web)
    , m_mail(mail)
    , m_targets(std::move(targets))
{
    for (QLabel *link : {m_web, m_mail}) {
        QPalette palette = link->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        link->setPalette(palette);
        // Without this a label does not paint its Window colour.
        link->setAutoFillBackground(true);
    }
    m_web->setCursor(pointer);
}

bool AboutLinks::isLink(const QLabel *label) const
{
    // Null is no link, so the handlers accept it and do nothing.
    return label && (label == m_web || label == m_mail);
}

void AboutLinks::mouseDown(QLabel *label) const
{
    if (isLink(label))
        setTextColour(label, pressedLinkColour);
}

void AboutLinks::mouseUp(QLabel *label) const
{
    if (isLink(label))
        setTextColour(label, linkColour);
}

void AboutLinks::click(const QLabel *label) const
{
    if (label && label == m_web) {
        openLink(m_targets.webAddress);
    } else if (label && label == m_mail) {
        openLink(QStringLiteral("mailto:") + m_targets.mailAddress + QStringLiteral("?Subject=")
                 + m_targets.mailSubject);
    }
}

} // namespace common
