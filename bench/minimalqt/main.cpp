// The yardstick for start-up figures: the least a Qt Widgets program does to show one window.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("minimal"));
    window.show();
    return app.exec();
}
