#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers modal dialogs from a timer: exec() does not return until the dialog closes, so the
// answer has to be scheduled before the call that shows it.
class ModalDriver
{
public:
    // Once a modal widget (of the given class, if named) is active, runs action on it. If none
    // appears within timeoutMs, every modal widget still open is closed so the test fails
    // instead of hanging; failed() tells.
    void whenModalShown(std::function<void(QWidget *)> action, const char *className = nullptr,
                        int timeoutMs = 5000);

    bool failed() const { return *m_failed; }
    bool handled() const { return *m_handled; }

private:
    std::shared_ptr<bool> m_failed = std::make_shared<bool>(false);
    std::shared_ptr<bool> m_handled = std::make_shared<bool>(false);
};

// Closes every modal widget that is still open: a watchdog for tests.
void closeAllModalWidgets();
