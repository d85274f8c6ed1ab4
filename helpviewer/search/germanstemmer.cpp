/*
 * Wraps one Snowball stemmer, which takes and gives UTF-8: a word is converted, stemmed, and its
 * umlauts reduced to base letters only afterwards, since the algorithm itself treats umlauts
 * specially.
 */
#include "germanstemmer.h"

#include "wordfold.h"

#include <libstemmer.h>
#include <new>

namespace helpviewer::search {

void GermanStemmer::Release::operator()(sb_stemmer *stemmer) const
{
    sb_stemmer_delete(stemmer);
}

GermanStemmer::GermanStemmer()
    : m_stemmer(sb_stemmer_new("german", "UTF_8"))
{
    // The algorithm is built into the library: it is missing only when memory is.
    if (!m_stemmer)
        throw std::bad_alloc();
}

GermanStemmer::~GermanStemmer() = default;

QString GermanStemmer::stem(QStringView stemmerFormWord)
{
    const QByteArray utf8 = stemmerFormWord.toUtf8();
    const sb_symbol *stemmed
        = sb_stemmer_stem(m_stemmer.get(), reinterpret_cast<const sb_symbol *>(utf8.constData()),
                          static_cast<int>(utf8.size()));
    if (!stemmed)
        throw std::bad_alloc();
    // The stem lies in a buffer the stemmer owns and reuses, so it is copied before the next call;
    // its length comes from the stemmer too.
    const QString result = QString::fromUtf8(reinterpret_cast<const char *>(stemmed),
                                             sb_stemmer_length(m_stemmer.get()));
    return baseLetters(result);
}

} // namespace helpviewer::search
