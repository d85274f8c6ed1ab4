#include "rtfdocument.h"

#include "rtfparser.h"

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
        cursor_.insertText(text, charFormat);
    }

    void paragraphEnd(RtfAlignment alignment) override
    {
        align(alignment);
        cursor_.insertBlock();
    }

    void documentEnd(RtfAlignment alignment) override { align(alignment); }

private:
    void align(RtfAlignment alignment)
    {
        QTextBlockFormat format = cursor_.blockFormat();
        format.setAlignment(qtAlignment(alignment));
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
    void paragraphEnd(RtfAlignment) override { text_.append(u'\n'); }
    void documentEnd(RtfAlignment) override { }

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
