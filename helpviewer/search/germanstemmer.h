#pragma once

// German word forms to one stem (Snowball's German algorithm): "Gebäude", "Gebäuden" and
// "Gebäudes" all give "gebaud".

#include <QString>
#include <QStringView>
#include <memory>

struct sb_stemmer;

namespace helpviewer::search {

class GermanStemmer
{
public:
    GermanStemmer();
    ~GermanStemmer();
    GermanStemmer(const GermanStemmer &) = delete;
    GermanStemmer &operator=(const GermanStemmer &) = delete;

    // The stem of a word in its stemmer form (see wordfold.h), umlauts as base letters.
    QString stem(QStringView stemmerFormWord);

private:
    struct Release
    {
        void operator()(sb_stemmer *stemmer) const;
    };
    std::unique_ptr<sb_stemmer, Release> m_stemmer;
};

} // namespace helpviewer::search
