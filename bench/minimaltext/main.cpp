// A second yardstick: the minimal window with one line of text. Any window that shows text
// pays for starting the font system (fontconfig, FreeType), which the empty window does not.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Text"));
    window.setObjectName(QStringLiteral("minimalText"));
    window.show();
    return app.exec();
}
