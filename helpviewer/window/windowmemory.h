#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace helpviewer {

// How a help file's window was when the reader last left it.
struct RememberedWindow
{
    // Not maximized, in the desktop's coordinates: the position of the frame (as QWidget::pos()
    // tells it and move() takes it) and the size of the client area.
    QRect geometry;
    bool maximized = false;
    int sidePaneWidth = 0;
    int zoomPercent = 100;
};

// The viewer's own small settings file: for each of the help files read last, how its window
// was, and whether a window of it is open now, so that a viewer started on another help file
// does not open on top of it. The file is read anew for each question, as viewers of other help
// files write it too, and written whole under its name at once. A damaged or foreign file, or
// one larger than a settings file of this kind becomes, counts as empty.
class WindowMemory
{
public:
    explicit WindowMemory(QString filePath);

    // The file in the user's configuration folder (on Windows in the user's application data).
    static QString userFilePath();

    const QString &filePath() const;

    std::optional<RememberedWindow> recall(const QString &helpFile) const;
    // The windows of other help files that are open now, as remembered.
    QList<QRect> otherOpenWindows(const QString &helpFile) const;
    // Returns false when the file could not be written.
    bool remember(const QString &helpFile, const RememberedWindow &window, bool open) const;

    static constexpr int rememberedHelpFiles = 16;

private:
    QString m_filePath;
};

} // namespace helpviewer
