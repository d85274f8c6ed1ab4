/*
 * Builds the main window: three picture buttons that each open a faction window, a menu bar with
 * exit, help and info, and a client area whose right click pops up the help menu. The button table
 * drives the construction, so a button's name, place, picture and target window come from one
 * entry. The constructor creates the client area, then buttons and menus, and fixes the window
 * size last, because that depends on the finished menu bar. This window handles F1 through its
 * menu and does not apply the key rules of the other windows, so Esc does not close it.
 */
#include "frmhaupt.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/windowrules.h"
#include "viewer/about/frminfo.h"
#include "viewer/core/start.h"
#include "viewer/shell/grafischeschaltflaeche.h"
#include "viewer/shell/parteifenster.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <functional>

namespace viewer {

namespace {

// Light grey under every style: native styles draw a button in their own colours whatever its
// palette says, but draw a style sheet's background with its border.
const QString hellgrauerKnopf = QStringLiteral("QPushButton { background-color: rgb(192, 192, 192);"
                                               " border: 2px outset rgb(192, 192, 192); }"
                                               "QPushButton:pressed { border-style: inset; }");

// The client area beneath the menu bar. It reports a mouse button released over itself, not
// over one of its buttons, when the button was pressed there too.
class Hauptflaeche : public QWidget
{
public:
    // Must be set before the first click arrives, since calling an empty std::function throws. The
    // position it receives is in screen coordinates.
    std::function<void(Qt::MouseButton, const QPoint &)> losgelassen;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed, even if the pointer has left it by
        // then, hence the test against rect(). childAt() finds a button under the pointer.
        if (!childAt(event->position().toPoint()) && rect().contains(event->position().toPoint()))
            losgelassen(event->button(), event->globalPosition().toPoint());
    }
};

// The name serves twice, as the button's object name and as the file name of its picture: "cmdNod"
// leads to ":/viewer/buttons/cmdNod.png".
struct Parteischaltflaeche
{
    const char *name;
    const char *beschriftung;
    QRect rechteck; // twips
    const char *tooltip;
    const char *fenster;
};

// In focus order: cmdNod first.
const Parteischaltflaeche parteischaltflaechen[] = {
    {"cmdNod",
     "Bruderschaft von Nod",
     {5160, 240, 2655, 2655},
     "Wenn sie hier klicken können sie alles von Nod betrachten.",
     "frmNod"},
    {"cmdGDI",
     "Globale Defensiv - Initiative",
     {240, 240, 2655, 2655},
     "Wenn sie hier klicken können sie alles von der GDI betrachen.",
     "frmGDI"},
    {"cmdGDIuNod",
     "GDI und Nod",
     {2160, 3240, 3735, 3855},
     "Wenn sie hier klicken können sie alles betrachen, was die GDI und Nod gemeinsam haben, "
     "betrachten.",
     "frmGDIuNod"},
};

void hilfeOeffnen(const char *thema)
{
    Start::hilfeOeffnen(QString::fromUtf8(thema));
}

} // namespace

frmHaupt::frmHaupt()
{
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(QStringLiteral("Ironvale 1 - Gebäude und Einheiten Betrachter"));
    setWindowIcon(Start::hauptfenstersymbol());
    common::useLayoutFont(this);

    auto *flaeche = new Hauptflaeche;
    // The main window owns the area as its central widget, so the captured pointer is valid
    // whenever the area reports a click.
    flaeche->losgelassen = [this](Qt::MouseButton taste, const QPoint &punkt) {
        mausLosgelassen(taste, punkt);
    };
    setCentralWidget(flaeche);
    schaltflaechenAnlegen(flaeche);
    menuesAnlegen();

    // The client area is measured without the menu bar.
    const QSize client = common::sizeFromTwips(8010, 7335);
    // The menus must exist by now, as the menu bar's height hint depends on them. Adding that
    // height leaves the client area its full measure.
    common::makeFixedTopLevel(this, client + QSize(0, menuBar()->sizeHint().height()));
    common::fitLayoutTexts(this);
}

void frmHaupt::schaltflaechenAnlegen(QWidget *flaeche)
{
    QWidget *vorige = nullptr;
    // Links each button to the one before it in the tab order. The first has no predecessor and
    // takes the focus instead, which gives cmdNod, cmdGDI, cmdGDIuNod; reordering the table
    // changes both.
    for (const Parteischaltflaeche &angabe : parteischaltflaechen) {
        const QString name = QString::fromUtf8(angabe.name);
        auto *schaltflaeche = new GrafischeSchaltflaeche(
            name, QString::fromUtf8(angabe.beschriftung),
            QStringLiteral(":/viewer/buttons/%1.png").arg(name), QString::fromUtf8(angabe.tooltip),
            angabe.rechteck, flaeche);
        schaltflaeche->setStyleSheet(hellgrauerKnopf);
        // Decoded here and copied into the handler, which runs only when the button is clicked.
        const QString fenster = QString::fromUtf8(angabe.fenster);
        connect(schaltflaeche, &QPushButton::clicked, this,
                [fenster] { Parteifenster::zeigen(fenster); });
        if (vorige)
            setTabOrder(vorige, schaltflaeche);
        else
            schaltflaeche->setFocus();
        vorige = schaltflaeche;
    }
}

void frmHaupt::menuesAnlegen()
{
    QMenu *mnuDatei = menuBar()->addMenu(QStringLiteral("Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    QAction *mnuEnde = mnuDatei->addAction(QStringLiteral("Ende"));
    mnuEnde->setObjectName(QStringLiteral("mnuEnde"));
    mnuEnde->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // At once: no window is asked or runs another step.
    connect(mnuEnde, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    // Kept as a member because mausLosgelassen() opens this same menu at the pointer.
    m_mnuHilfe = menuBar()->addMenu(QStringLiteral("?"));
    m_mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    QAction *mnuInhalt = m_mnuHilfe->addAction(QStringLiteral("Inhalt"));
    mnuInhalt->setObjectName(QStringLiteral("mnuInhalt"));
    mnuInhalt->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuInhalt, &QAction::triggered, this, [] { hilfeOeffnen("Inhalt"); });
    QAction *mnuIndex = m_mnuHilfe->addAction(QStringLiteral("Index"));
    mnuIndex->setObjectName(QStringLiteral("mnuIndex"));
    mnuIndex->setShortcut(QKeySequence(Qt::Key_F2));
    connect(mnuIndex, &QAction::triggered, this, [] { hilfeOeffnen("Index"); });
    QAction *mnuInfo = m_mnuHilfe->addAction(QStringLiteral("Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    mnuInfo->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnuInfo, &QAction::triggered, this, [] { frmInfo::zeigen(); });
}

// Buttons other than the right one are ignored. popup() returns at once, so the mouse event is
// finished before an entry is chosen.
void frmHaupt::mausLosgelassen(Qt::MouseButton taste, const QPoint &bildschirmpunkt)
{
    if (taste == Qt::RightButton)
        m_mnuHilfe->popup(bildschirmpunkt);
}

QWidget *frmHaupt::zeigen()
{
    // Passes a function that creates the window instead of a finished window, so nothing is built
    // until it is called. The name is the object name set in the constructor, and the two should
    // stay equal.
    return common::showSingleWindow(QStringLiteral("frmHaupt"), [] { return new frmHaupt; });
}

} // namespace viewer
