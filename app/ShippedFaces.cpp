/*
 * Registers each .ttf file directly inside the folder with Qt; a missing folder lists no files, so
 * nothing is added.
 */
#include "app/ShippedFaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace quenlor {

void addShippedFaces() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

} // namespace quenlor
