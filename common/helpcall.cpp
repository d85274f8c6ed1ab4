/*
 * Builds the path and the single argument that open a help viewer on a topic, then hands them to
 * the platform's detached start. The native variant only picks the separator and the viewer's
 * name; the joining is the same for both platforms.
 */
#include "helpcall.h"

#include "detachedprocess.h"

namespace common {

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string_view withoutTrailingSeparator(std::string_view dir)
{
    // Takes off every trailing separator of either kind. A root folder "/" becomes empty, and the
    // separator added when joining restores it: "/" leads to "/pagelorn".
    while (!dir.empty() && isSeparator(dir.back()))
        dir.remove_suffix(1);
    return dir;
}

} // namespace

HelpViewerCall helpViewerCall(std::string_view programDir, std::string_view helpFile,
                              std::string_view topic, char separator, std::string_view viewerName)
{
    const std::string dir(withoutTrailingSeparator(programDir));
    HelpViewerCall call;
    call.viewerPath = dir + separator + std::string(viewerName);
    call.argument = dir + separator + std::string(helpFile) + ", " + std::string(topic);
    return call;
}

HelpViewerCall nativeHelpViewerCall(std::string_view programDir, std::string_view helpFile,
                                    std::string_view topic)
{
#ifdef _WIN32
    return helpViewerCall(programDir, helpFile, topic, windowsSeparator, windowsViewerName);
#else
    return helpViewerCall(programDir, helpFile, topic, '/', "pagelorn");
#endif
}

bool startHelpViewer(const HelpViewerCall &call)
{
#ifdef _WIN32
    return startDetachedWithCommandLine(call.viewerPath, call.commandLine());
#else
    return startDetached(call.viewerPath, {call.argument});
#endif
}

} // namespace common
