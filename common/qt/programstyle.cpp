#include "common/qt/programstyle.h"

#include "common/qt/pictures.h"

#include <QGuiApplication>
#include <QStyleOption>

namespace common {

namespace {

QIcon iconOfPictures(const QString &stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(picturePixmap(stem + QString::number(size) + QStringLiteral(".png")));
    return icon;
}

bool isRightToLeft(const QStyleOption *option)
{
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

} // namespace common
