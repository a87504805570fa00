/*
 * Builds a translator owned by the application object, which must therefore exist, and installs it
 * only once its texts have loaded.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quenlor {

void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qtbase holds every text of Qt's widgets.
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        // Not installed, it would otherwise linger until the application object goes.
        delete translator;
    }
}

} // namespace quenlor
