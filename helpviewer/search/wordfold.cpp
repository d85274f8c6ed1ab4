/*
 * Brings words to a common spelling so that differently typed forms compare equal, and cuts text
 * into the words to be compared. Folding runs in two stages: the first settles case, sharp s and
 * written-out umlauts, the second strips accents from its result. That order matters, because "oe"
 * has to become "ö" before it can end as "o". Splitting folds nothing, so its words keep their
 * case and their positions refer to the text passed in.
 */
#include "wordfold.h"

namespace helpviewer::search {

namespace {

constexpr char16_t softHyphen = 0x00AD;
constexpr char16_t sharpS = 0x00DF;
constexpr char16_t capitalSharpS = 0x1E9E;

bool isWordCharacter(QChar c)
{
    // Marks count as part of a word, or an "ä" stored as "a" plus U+0308 would split it.
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing
        || c.category() == QChar::Mark_SpacingCombining;
}

bool hasMarks(QStringView word)
{
    for (const QChar c : word)
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining)
            return true;
    return false;
}

QChar umlautOf(QChar vowel)
{
    switch (vowel.unicode()) {
    case u'a':
        return QChar(0x00E4);
    case u'o':
        return QChar(0x00F6);
    case u'u':
        return QChar(0x00FC);
    default:
        return {};
    }
}

QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80 || !c.isLetter())
        return c;
    // Compatibility forms such as the single-character ligature U+FB01 stay whole; a letter like
    // "é" gives up its accent.
    if (c.decompositionTag() != QChar::Canonical)
        return c;
    const QString parts = c.decomposition();
    return parts.isEmpty() ? c : parts.front();
}

} // namespace

bool isInvisible(QChar c)
{
    switch (c.unicode()) {
    case softHyphen:
    case 0x200B: // zero-width space
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x2060: // word joiner
    case 0xFEFF: // byte-order mark, zero-width no-break space
        return true;
    default:
        return false;
    }
}

QString stemmerForm(QStringView word)
{
    QString composed = word.toString();
    // Without this, the loose mark of "a" plus U+0308 would survive baseLetters, and the word
    // would differ from one written with a single "ä".
    if (hasMarks(word))
        composed = composed.normalized(QString::NormalizationForm_C);
    const QString lower = composed.toCaseFolded();
    QString form;
    form.reserve(lower.size() + 2);
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        if (isInvisible(c))
            continue;
        if (c == QChar(sharpS) || c == QChar(capitalSharpS)) {
            form += u"ss";
            continue;
        }
        const QChar umlaut = umlautOf(c);
        const bool followedByE = i + 1 < lower.size() && lower[i + 1] == u'e';
        // "ue" is no "ü" in "Quelle" and in the diphthongs of "neue", "Bauer".
        const bool afterQae = i > 0 && QStringView(u"qae").contains(lower[i - 1]);
        if (!umlaut.isNull() && followedByE && !(c == u'u' && afterQae)) {
            form += umlaut;
            // The "e" is used up: "oeffnen" gives "öffnen". "Poet" likewise becomes "pöt", so both
            // sides of a comparison must be folded.
            ++i;
            continue;
        }
        form += c;
    }
    return form;
}

QString baseLetters(QStringView stemmerFormWord)
{
    QString base;
    base.reserve(stemmerFormWord.size());
    for (const QChar c : stemmerFormWord)
        base += baseLetter(c);
    return base;
}

QString foldForSearch(QStringView text)
{
    return baseLetters(stemmerForm(text));
}

std::vector<WordSpan> wordsOf(QStringView text)
{
    std::vector<WordSpan> words;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!isWordCharacter(text[at])) {
            ++at;
            continue;
        }
        WordSpan word;
        word.start = at;
        // Invisible characters continue a word but cannot start one: "Such", U+00AD, "wort" yields
        // the text "Suchwort" with length 9.
        while (at < text.size() && (isWordCharacter(text[at]) || isInvisible(text[at]))) {
            if (!isInvisible(text[at]))
                word.text += text[at];
            ++at;
        }
        // Invisible characters after the last letter belong to no word.
        qsizetype end = at;
        while (end > word.start && isInvisible(text[end - 1]))
            --end;
        word.length = end - word.start;
        const bool oneLetter = word.text.size() == 1
            || (word.text.size() == 2 && QChar::isSurrogate(word.text[0].unicode()));
        if (!oneLetter)
            words.push_back(std::move(word));
    }
    return words;
}

} // namespace helpviewer::search
