#include "forms/Picture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace quenlor {
namespace {

// The picture drawn for twice the scale, beside the picture itself: "name@2x.png".
QString doubleScaleVariant(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf(u'.');
    return dot < 0 ? QString() : resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

// Read as the PNG it is: left to guess the format, the reader would first load every image plugin
// installed to ask it.
QImage readPng(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), resource(resource) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaledRaster());
}

const QPixmap& Picture::scaledRaster() {
    const qreal ratio = devicePixelRatioF();
    if (scaled.deviceIndependentSize() == QSizeF(size()) && scaled.devicePixelRatio() == ratio) {
        return scaled;
    }
    // Above scale 1 the larger picture is scaled down rather than the smaller one up.
    const QString variant = doubleScaleVariant(resource);
    const QImage full = readPng(ratio > 1 && QFile::exists(variant) ? variant : resource);
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (full.size() == deviceSize) {
        scaled = QPixmap::fromImage(full);
    } else {
        // Scaled as the painter would scale it straight onto the window, so the pixels are the
        // same; the full-size picture is dropped once the box has its own.
        scaled = QPixmap(deviceSize);
        if (full.hasAlphaChannel()) {
            scaled.fill(Qt::transparent);
        }
        scaled.setDevicePixelRatio(ratio);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), full);
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace quenlor
