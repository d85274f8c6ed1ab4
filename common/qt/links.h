#pragma once

#include <QString>

#include <functional>

namespace common {

// Opens a web or "mailto:" address with whatever the desktop has registered for it, without
// examining the result. On Windows the shell performs the verb "open" on the address as given,
// in a maximised window. Elsewhere the desktop's URL handler gets it; there the subject of a
// mail address is percent-encoded, because mail programs on those desktops expect a valid URL.
void openLink(const QString &address);

// Tests observe the addresses instead of starting a browser. Pass an empty function to restore
// the real opener.
using LinkOpener = std::function<void(const QString &address)>;
void setLinkOpenerForTesting(LinkOpener opener);

} // namespace common
