#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace quenlor {

void giveProgramIdentity() {
    // The installed icon's own pictures, compiled in. They are read as the PNGs they are: a
    // reader left to check the format would load every image format plugin at start-up.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/org.quenlor.Quenlor-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlor.Quenlor"));
}

} // namespace quenlor
