/*
 * Stores the calls made to a sink as items of a cell and later makes the same calls on another
 * sink, in the same order. RtfRecorder appends to the cell set by setTarget, which must outlive
 * the recording. Index entries are not stored, as the recorder keeps the empty indexEntry.
 */
#include "rtfsink.h"

#include <memory>
#include <type_traits>
#include <variant>

namespace helpviewer {

void replayCell(const RtfCell &cell, RtfSink &sink)
{
    replayItems(cell.items, sink);
    // Comes last because the items after the final paragraphEnd belong to this paragraph.
    sink.documentEnd(cell.lastParagraph);
}

void replayItems(const std::vector<RtfItem> &items, RtfSink &sink)
{
    for (const RtfItem &item : items) {
        std::visit(
            [&sink](const auto &content) {
                using Item = std::decay_t<decltype(content)>;
                // The types are told apart at compile time; what remains is the table, held by
                // pointer.
                if constexpr (std::is_same_v<Item, RtfTextItem>)
                    sink.text(content.text, content.format);
                else if constexpr (std::is_same_v<Item, RtfParagraphEndItem>)
                    sink.paragraphEnd(content.format);
                else if constexpr (std::is_same_v<Item, RtfPictureItem>)
                    sink.picture(content.picture, content.format);
                else if constexpr (std::is_same_v<Item, RtfBookmarkItem>)
                    sink.bookmark(content.name);
                else
                    sink.table(*content);
            },
            item);
    }
}

void RtfRecorder::text(const QString &text, const RtfCharFormat &format)
{
    m_into->items.emplace_back(RtfTextItem {text, format});
}

void RtfRecorder::paragraphEnd(const RtfParagraphFormat &format)
{
    m_into->items.emplace_back(RtfParagraphEndItem {format});
}

void RtfRecorder::documentEnd(const RtfParagraphFormat &format)
{
    // Kept beside the items, so replayItems alone never passes it on; a second call replaces the
    // first.
    m_into->lastParagraph = format;
}

void RtfRecorder::picture(const RtfPicture &picture, const RtfCharFormat &format)
{
    m_into->items.emplace_back(RtfPictureItem {picture, format});
}

void RtfRecorder::bookmark(const QString &name)
{
    m_into->items.emplace_back(RtfBookmarkItem {name});
}

void RtfRecorder::table(const RtfTable &table)
{
    // The table is copied once here; copies of the item then share it, unchangeable.
    m_into->items.emplace_back(std::make_shared<const RtfTable>(table));
}

} // namespace helpviewer
