/*
 * Tells by a control word's name whether RtfParser reads or leaves out the group it stands in;
 * both tests are plain comparisons that keep no state.
 */
#include "rtfdestinations.h"

#include <algorithm>
#include <array>

namespace helpviewer {

bool isSkippedDestination(QByteArrayView word)
{
    static constexpr std::array<const char *, 39> destinations {
        "fonttbl",

        "stylesheet",   "info",      "header",   "headerl",   "headerr",
        "headerf",      "footer",    "footerl",  "footerr",   "footerf",
        "nonesttables", "objclass",  "objdata",  "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable",
        "rsidtbl",      "generator", "filetbl",  "revtbl",    "pgdsctbl",
        "nonshppict",   "pn",        "author",   "operator",  "title",
        "subject",      "comment",   "keywords", "doccomm",   "bkmkend",
        "tc",           "picprop"};
    return std::any_of(destinations.begin(), destinations.end(),
                       [word](const char *name) { return word == QByteArrayView(name); });
}

bool isKnownStarredDestination(QByteArrayView word)
{
    // \picprop is in both lists: the star's skip is lifted so that a picture can read its
    // properties, and outside a picture isSkippedDestination leaves the group out again.
    return word == "shppict" || word == "fldinst" || word == "nesttableprops" || word == "footnote"
        || word == "shpinst" || word == "bkmkstart" || word == "picprop";
}

} // namespace helpviewer
