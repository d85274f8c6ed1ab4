// The help viewer's pictures over arbitrary bytes, read as each kind of picture a topic may
// hold: whatever the data, the viewer shows an image or a framed box of a bounded size. A
// metafile's bitmap is only ever a part of the metafile.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "helpviewer/rtf/metafilebitmap.h"
#include "helpviewer/rtf/rtfpictures.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureGuiApplication();
    using Format = helpviewer::RtfPicture::Format;
    static constexpr std::array formats {Format::Png,
                                         Format::Jpeg,
                                         Format::DeviceIndependentBitmap,
                                         Format::DeviceBitmap,
                                         Format::WindowsMetafile,
                                         Format::EnhancedMetafile,
                                         Format::Metafile,
                                         Format::Unknown};
    fuzz::Input input(data, size);
    helpviewer::RtfPicture picture;
    picture.format = formats[input.byte() % formats.size()];
    picture.width = input.byte();
    picture.height = input.byte();
    picture.goalWidth = input.byte() * 15;
    picture.goalHeight = input.byte() * 15;
    picture.bitsPerPixel = input.byte();
    const auto rest = input.rest();
    picture.data = QByteArray(rest.data(), static_cast<qsizetype>(rest.size()));

    if (const auto bitmap = helpviewer::metafileBitmap(picture.data))
        FUZZ_CHECK(bitmap->size() < picture.data.size());
    if (const auto bitmap = helpviewer::enhancedMetafileBitmap(picture.data))
        FUZZ_CHECK(bitmap->size() < picture.data.size());
    helpviewer::RtfPictureDecoder decoder;
    const helpviewer::RtfPictureDecoder::Result shown = decoder.decode(picture, 1.0);
    FUZZ_CHECK(!shown.image.isNull());
    FUZZ_CHECK(shown.size.width() >= 1 && shown.size.width() <= 4000);
    FUZZ_CHECK(shown.size.height() >= 1 && shown.size.height() <= 4000);
    return 0;
}
