#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <functional>

namespace common {

// Lets a window see every key pressed anywhere in it before its focused control does. The
// handler returns true when it has dealt with the key; the control then never sees it.
// The preview ends with the window.
using KeyPreviewHandler = std::function<bool(QKeyEvent *event)>;
void previewKeys(QWidget *window, KeyPreviewHandler handler);

} // namespace common
