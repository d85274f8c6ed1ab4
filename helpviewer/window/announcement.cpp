/*
 * Passes status messages to screen readers through a label and words the German hit counts, with
 * forms of their own for none and one.
 */
#include "announcement.h"

#include <QAccessible>
#include <QLabel>

namespace helpviewer {

void announce(QLabel *status, const QString &message)
{
    // Set before the alert goes out: the event carries only the label, no text.
    status->setAccessibleName(message);
    QAccessibleEvent alert(status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString topicsFoundMessage(std::size_t count)
{
    if (count == 0)
        return QStringLiteral("Keine Themen gefunden");
    if (count == 1)
        return QStringLiteral("1 Thema gefunden");
    return QStringLiteral("%1 Themen gefunden").arg(count);
}

QString entriesFoundMessage(std::size_t count)
{
    if (count == 0)
        return QStringLiteral("Keine Einträge gefunden");
    if (count == 1)
        return QStringLiteral("1 Eintrag gefunden");
    return QStringLiteral("%1 Einträge gefunden").arg(count);
}

} // namespace helpviewer
