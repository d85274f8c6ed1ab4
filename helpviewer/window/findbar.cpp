#include "findbar.h"

#include "helpviewer/window/topicview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace helpviewer {

FindBar::FindBar(TopicView *view, QWidget *parent)
    : QWidget(parent)
    , view_(view)
{
    setObjectName(QStringLiteral("fraTextSuche"));
    auto *label = new QLabel(QStringLiteral("Im &Thema suchen:"));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("txtTextSuche"));
    text_->setClearButtonEnabled(true);
    text_->installEventFilter(this);
    text_->setAccessibleName(QStringLiteral("Im Thema suchen"));
    text_->setAccessibleDescription(
        QStringLiteral("Markiert jedes Vorkommen des Textes im gezeigten Thema."));
    label->setBuddy(text_);
    previous_ = new QToolButton;
    previous_->setObjectName(QStringLiteral("cmdVorherigerTreffer"));
    previous_->setText(QStringLiteral("Vorheriger"));
    previous_->setToolTip(QStringLiteral("Vorheriger Treffer (Umschalt+F3)"));
    previous_->setAccessibleName(QStringLiteral("Vorheriger Treffer"));
    next_ = new QToolButton;
    next_->setObjectName(QStringLiteral("cmdNächsterTreffer"));
    next_->setText(QStringLiteral("Nächster"));
    next_->setToolTip(QStringLiteral("Nächster Treffer (F3)"));
    next_->setAccessibleName(QStringLiteral("Nächster Treffer"));
    count_ = new QLabel;
    count_->setObjectName(QStringLiteral("lblTextTreffer"));
    count_->setMinimumWidth(
        count_->fontMetrics().horizontalAdvance(QStringLiteral("Nicht gefunden")));
    auto *closeButton = new QToolButton;
    closeButton->setObjectName(QStringLiteral("cmdSucheSchließen"));
    closeButton->setText(QStringLiteral("Schließen"));
    closeButton->setToolTip(QStringLiteral("Suche schließen (Esc)"));
    closeButton->setAccessibleName(QStringLiteral("Suche schließen"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(previous_);
    layout->addWidget(next_);
    layout->addWidget(count_);
    layout->addStretch();
    layout->addWidget(closeButton);

    connect(text_, &QLineEdit::textChanged, this, &FindBar::find);
    connect(previous_, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next_, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(view_, &TopicView::pageWritten, this, [this] {
        if (isVisible())
            find();
    });
    hide();
}

void FindBar::open()
{
    show();
    text_->setFocus();
    text_->selectAll();
    find();
}

void FindBar::close()
{
    hide();
    view_->findAll({});
    view_->setFocus();
}

void FindBar::findNext(bool backwards)
{
    if (!isVisible()) {
        open();
        return;
    }
    view_->findNext(backwards);
    showCount();
}

void FindBar::find()
{
    view_->findAll(text_->text());
    showCount();
}

void FindBar::showCount()
{
    const int count = view_->findCount();
    const bool found = count > 0;
    previous_->setEnabled(count > 1);
    next_->setEnabled(count > 1);
    if (text_->text().isEmpty())
        count_->clear();
    else if (!found)
        count_->setText(QStringLiteral("Nicht gefunden"));
    else
        count_->setText(QStringLiteral("%1 von %2").arg(view_->currentFind() + 1).arg(count));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace helpviewer
