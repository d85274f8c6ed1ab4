#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <array>

// Helpers for tests that drive the viewer's real windows.
namespace fensterhilfe {

// The open top-level window of this name, or nullptr.
inline QWidget *offenesFenster(const QString &name)
{
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget *kandidat : fenster) {
        if (kandidat->objectName() == name && kandidat->isVisible())
            return kandidat;
    }
    return nullptr;
}

inline int anzahlOffen(const QString &name)
{
    int anzahl = 0;
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget *kandidat : fenster)
        anzahl += kandidat->objectName() == name && kandidat->isVisible();
    return anzahl;
}

// Closes every window the test left open and lets the deferred deletions run.
inline void alleSchliessen()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget *kandidat : fenster) {
        if (kandidat->isVisible() && kandidat->isWindow() && !kandidat->inherits("QMenu"))
            kandidat->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline bool aktivieren(QWidget *fenster)
{
    fenster->raise();
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

// Whether the window shows the program's icon (an icon whose picture is missing is not null).
inline bool hatSymbol(const QWidget *fenster)
{
    return !fenster->windowIcon().pixmap(32, 32).isNull();
}

// Tells whether the hourglass was up while a window of this name took its icon, which its load
// step does.
class Sanduhrbeobachter : public QObject
{
public:
    explicit Sanduhrbeobachter(const QString &fenster)
        : m_fenster(fenster)
    {
        qApp->installEventFilter(this);
    }

    bool symbolGesetzt = false;
    bool mitSanduhr = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowIconChange && watched->objectName() == m_fenster) {
            symbolGesetzt = true;
            const QCursor *zeiger = QApplication::overrideCursor();
            mitSanduhr |= zeiger && zeiger->shape() == Qt::WaitCursor;
        }
        return false;
    }

private:
    QString m_fenster;
};

// A modal dialog takes keys once it is active, a turn of the event loop after it is shown.
inline void aufAktivWarten(QWidget *dialog)
{
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("%s did not become active", qPrintable(dialog->objectName()));
}

// The value labels of the information dialog, from top to bottom.
inline constexpr std::array<const char *, 14> wertfelder {
    "lblF", "lblK",  "lblEBL", "lblS", "lblHp", "lblB",  "lblR",
    "lblG", "lblTM", "lblEM",  "lblT", "lblEB", "lblEP", "lblTK"};

inline QStringList angezeigteWerte(QWidget *dialog)
{
    QStringList werte;
    for (const char *name : wertfelder) {
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
        werte << (label ? label->text() : QStringLiteral("<kein %1>").arg(QLatin1String(name)));
    }
    return werte;
}

} // namespace fensterhilfe
