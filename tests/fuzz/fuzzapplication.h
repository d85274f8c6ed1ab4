#pragma once

// Targets that lay out text or draw with fonts take an application; one for the whole run,
// on the offscreen platform.

#include <QGuiApplication>
#include <memory>

namespace fuzz {

inline void ensureGuiApplication()
{
    static std::unique_ptr<QGuiApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

} // namespace fuzz
