#pragma once

#include <QDir>

class QWidget;

// Shows the window, renders it into a PNG file named after it in the folder, closes it and says
// which file it wrote (or could not write). Returns whether the file was written.
bool saveSnapshot(QWidget *window, const QDir &folder);
