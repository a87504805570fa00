#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quenlor {

void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qtbase holds every text of Qt's widgets; a language Qt has no translation for keeps the
    // English texts.
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace quenlor
