#include "rtfsink.h"

#include <type_traits>
#include <variant>

namespace helpviewer {

void replayCell(const RtfCell &cell, RtfSink &sink)
{
    for (const RtfItem &item : cell.items) {
        std::visit(
            [&sink](const auto &content) {
                using Item = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Item, RtfTextItem>)
                    sink.text(content.text, content.format);
                else if constexpr (std::is_same_v<Item, RtfParagraphEndItem>)
                    sink.paragraphEnd(content.format);
                else if constexpr (std::is_same_v<Item, RtfPictureItem>)
                    sink.picture(content.picture, content.format);
                else
                    sink.table(*content);
            },
            item);
    }
    sink.documentEnd(cell.lastParagraph);
}

} // namespace helpviewer
