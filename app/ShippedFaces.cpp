#include "app/ShippedFaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace quenlor {

void addShippedFaces() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    if (files.isEmpty()) {
        return;
    }
    // Qt on Windows reads the system's faces of every family the first time a font is asked for
    // that matches no face exactly (to find a family by another of its names), and a face read
    // then takes the place of one of the same family and style added before it. A system face of
    // the same name (another version, or a variant with other line spacing that names itself the
    // same, as Fantasque Sans Mono's do) would so replace the shipped one that the windows are laid
    // out for, in every window made after that. So a family that no system has is asked for first:
    // the shipped faces, added after that reading, stay.
    QFontInfo(QFont(QStringLiteral("Quenlor: no such family"))).exactMatch();
    for (const QString& file : files) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

} // namespace quenlor
