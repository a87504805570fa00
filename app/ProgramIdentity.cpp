#include "app/ProgramIdentity.h"

#include "forms/AfterFirstPaint.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace quenlor {
namespace {

void setProgramIcon() {
    // The installed icon's own pictures, compiled in. They are read as the PNGs they are: a
    // reader left to check the format would load every image format plugin.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/org.quenlor.quenlor-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    // Reaches the windows already shown, and every window made later.
    QApplication::setWindowIcon(icon);
}

} // namespace

void giveProgramIdentity() {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlor.quenlor"));
    afterFirstPaint(qApp, qApp, setProgramIcon);
}

} // namespace quenlor
