#include "forms/Picture.h"

#include <QImage>
#include <QPainter>

namespace quenlor {

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), resource(resource) {
    if (resource.endsWith(QStringLiteral(".svg")))
        vector.load(resource);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (vector.isValid()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        vector.render(&painter, rect());
    } else {
        painter.drawPixmap(0, 0, scaledRaster());
    }
}

const QPixmap& Picture::scaledRaster() {
    const qreal ratio = devicePixelRatioF();
    if (scaled.deviceIndependentSize() != QSizeF(size()) || scaled.devicePixelRatio() != ratio) {
        // Scaled as the painter would scale it straight onto the window, so the pixels are the
        // same; the full-size picture is dropped once the box has its own.
        const QImage full(resource);
        scaled = QPixmap(size() * ratio);
        scaled.setDevicePixelRatio(ratio);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), full);
    }
    return scaled;
}

} // namespace quenlor
