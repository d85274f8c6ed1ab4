/*
 * Makes German the default locale, whether or not a catalogue is found, then installs the first of
 * two catalogues that loads.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

bool installGermanQtTranslations(QCoreApplication &app, const QString &folder)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString where
        = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // The application owns the translator, which must outlive this call because installing it does
    // not pass on ownership.
    auto *translator = new QTranslator(&app);
    for (const QString &catalogue : {QStringLiteral("qt"), QStringLiteral("qtbase")}) {
        if (translator->load(QLocale(QLocale::German), catalogue, QStringLiteral("_"), where))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace common
