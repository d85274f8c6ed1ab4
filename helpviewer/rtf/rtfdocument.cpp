#include "rtfdocument.h"

#include "rtfparser.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>

namespace helpviewer {

namespace {

Qt::Alignment qtAlignment(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Centre:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

class DocumentSink : public RtfSink
{
public:
    DocumentSink(QTextDocument &document, qreal fontScale)
        : cursor_(&document)
        , fontScale_(fontScale)
    { }

    void text(const QString &text, const RtfCharFormat &format) override
    {
        QTextCharFormat charFormat;
        charFormat.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
        charFormat.setFontItalic(format.italic);
        charFormat.setFontUnderline(format.underline);
        charFormat.setFontPointSize(format.halfPoints / 2.0 * fontScale_);
        if (format.monospace)
            charFormat.setFontFamilies({monospaceFamily()});
        charFormat.setFontFixedPitch(format.monospace);
        charFormat.setFontStrikeOut(format.strikeOut);
        if (format.foregroundRgb >= 0)
            charFormat.setForeground(QColor(QRgb(format.foregroundRgb)));
        if (format.backgroundRgb >= 0)
            charFormat.setBackground(QColor(QRgb(format.backgroundRgb)));
        cursor_.insertText(text, charFormat);
    }

    void paragraphEnd(const RtfParagraphFormat &format) override
    {
        apply(format);
        cursor_.insertBlock();
    }

    void documentEnd(const RtfParagraphFormat &format) override { apply(format); }

private:
    static QString monospaceFamily()
    {
        static const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        return family;
    }

    qreal pixels(int twips) const { return twips / 15.0 * fontScale_; }

    void apply(const RtfParagraphFormat &paragraph)
    {
        QTextBlockFormat format = cursor_.blockFormat();
        format.setAlignment(qtAlignment(paragraph.alignment));
        format.setTopMargin(pixels(paragraph.spaceBefore));
        format.setBottomMargin(pixels(paragraph.spaceAfter));
        format.setLeftMargin(pixels(std::max(0, paragraph.leftIndent)));
        format.setRightMargin(pixels(std::max(0, paragraph.rightIndent)));
        format.setTextIndent(pixels(paragraph.firstLineIndent));
        cursor_.setBlockFormat(format);
    }

    QTextCursor cursor_;
    qreal fontScale_;
};

class PlainTextSink : public RtfSink
{
public:
    void text(const QString &text, const RtfCharFormat &) override
    {
        for (const QChar c : text) {
            if (c == QChar(u'\u2028'))
                text_.append(u'\n');
            else if (c != QChar(u'\u00AD'))
                text_.append(c);
        }
    }
    void paragraphEnd(const RtfParagraphFormat &) override { text_.append(u'\n'); }
    void documentEnd(const RtfParagraphFormat &) override { }

    QString text_;
};

} // namespace

bool looksLikeRtf(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size() && QByteArrayView(" \t\r\n").contains(text[start]))
        ++start;
    return text.sliced(start).startsWith("{\\rtf");
}

void renderRtf(QByteArrayView rtf, QTextDocument &document, qreal fontScale)
{
    document.clear();
    QFont font = document.defaultFont();
    font.setPointSizeF(defaultPointSize * fontScale);
    document.setDefaultFont(font);
    DocumentSink sink(document, fontScale);
    RtfParser(rtf, sink).run();
}

QString rtfPlainText(QByteArrayView rtf)
{
    PlainTextSink sink;
    RtfParser(rtf, sink).run();
    return sink.text_;
}

} // namespace helpviewer
