/*
 * Steps in at three points of the platform's style and hands it the rest. The extension buttons'
 * icons are put together here from Qt's own resource pictures. For push buttons, subElementRect()
 * makes the contents rectangle taller when a line of text does not fit, and drawControl() asks it
 * for that rectangle and, if it differs from the style's, paints the button in parts.
 */
#include "common/qt/programstyle.h"

#include "common/qt/pictures.h"

#include <QGuiApplication>
#include <QStyleOption>
#include <algorithm>

namespace common {

namespace {

// The sizes are part of the file names: the stem "toolbar-ext-v-" with 5, 10 and 20 reads
// "toolbar-ext-v-5.png", "toolbar-ext-v-10.png" and "toolbar-ext-v-20.png" into one icon.
QIcon iconOfPictures(const QString &stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(picturePixmap(stem + QString::number(size) + QStringLiteral(".png")));
    return icon;
}

// Inside the bevel: the style's frame and, around a dialog's buttons, the default button's.
QRect insideBevel(const QStyle *style, const QStyleOptionButton *button, const QWidget *widget)
{
    int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, button, widget);
    // Auto-default buttons count too, so the text does not shift when the default moves between a
    // dialog's buttons.
    if (button->features
        & (QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton))
        frame += style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, button, widget);
    return button->rect.adjusted(frame, frame, -frame, -frame);
}

bool isRightToLeft(const QStyleOption *option)
{
    // Without an option the program's own direction decides.
    return (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
}

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return iconOfPictures(folder
                                  + (isRightToLeft(option) ? QStringLiteral("toolbar-ext-h-rtl-")
                                                           : QStringLiteral("toolbar-ext-h-")),
                              {8, 16, 32});
    case SP_ToolBarVerticalExtensionButton:
        return iconOfPictures(folder + QStringLiteral("toolbar-ext-v-"), {5, 10, 20});
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption *option,
                                   const QWidget *widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    // Contents that already hold a line stay as the style gives them; 9 pixels for a line of 13 go
    // on.
    if (element != SE_PushButtonContents || !button
        || rect.height() >= button->fontMetrics.height())
        return rect;
    const QRect inside = insideBevel(this, button, widget);
    // The rectangle only grows, and only up and down; left and right stay the style's. A bevel of
    // 2 pixels, say, leaves 17 - 2 - 2 = 13 in a button 17 high.
    rect.setTop(std::min(rect.top(), inside.top()));
    rect.setBottom(std::max(rect.bottom(), inside.bottom()));
    return rect;
}

// Qt's common style draws a push button's label in its own contents rectangle, not in the
// one this style gives.
void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect contents = subElementRect(SE_PushButtonContents, button, widget);
    // Equal rectangles mean nothing was enlarged, so the style can draw the whole button itself.
    if (contents == QProxyStyle::subElementRect(SE_PushButtonContents, button, widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QProxyStyle::drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label = *button;
    // The label is laid out in the rectangle of its option, so a copy carries the taller one; the
    // bevel before it was drawn with the button's full rectangle.
    label.rect = contents;
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the part common to all options, such as state and palette. It has to come
        // before the rectangle is set, which it would overwrite.
        focus.QStyleOption::operator=(*button);
        focus.rect = QProxyStyle::subElementRect(SE_PushButtonFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace common
