#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace quenlor {
namespace {

void setProgramIcon() {
    // The installed icon's own pictures, compiled in. They are read as the PNGs they are: a
    // reader left to check the format would load every image format plugin.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/org.quenlor.Quenlor-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    // Reaches the windows already shown, and every window made later.
    QApplication::setWindowIcon(icon);
}

// Sets the icon once the first paint of any widget is done, and then leaves the events alone.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                setProgramIcon();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void giveProgramIdentity() {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlor.Quenlor"));
    qApp->installEventFilter(new IconAfterFirstPaint(qApp));
}

} // namespace quenlor
