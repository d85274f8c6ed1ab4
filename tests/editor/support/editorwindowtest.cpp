/*
 * Gives each test an empty log, its own folder and a new main window, then removes open dialogs,
 * window and folder in that order.
 */
#include "editorwindowtest.h"

#include "modaldriver.h"

#include <QApplication>
#include <QtTest>

namespace editortest {

EditorWindowTest::~EditorWindowTest() = default;

void EditorWindowTest::init()
{
    m_log.clear();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_window = openMainWindow();
}

void EditorWindowTest::cleanup()
{
    closeAllModalWidgets();
    m_window.reset();
    m_folder.reset();
    QVERIFY(!QApplication::overrideCursor());
}

} // namespace editortest
