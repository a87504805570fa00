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

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaledRaster());
}

const QPixmap& Picture::scaledRaster() {
    const qreal ratio = devicePixelRatioF();
    if (scaled_.deviceIndependentSize() == QSizeF(size()) && scaled_.devicePixelRatio() == ratio) {
        return scaled_;
    }
    // Above scale 1 the larger picture is scaled down rather than the smaller one up.
    const QString variant = doubleScaleVariant(resource_);
    const QImage full = readPng(ratio > 1 && QFile::exists(variant) ? variant : resource_);
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (full.size() == deviceSize) {
        scaled_ = QPixmap::fromImage(full);
    } else {
        // Scaled as the painter would scale it straight onto the window, so the pixels are the
        // same; the full-size picture is dropped once the box has its own.
        scaled_ = QPixmap(deviceSize);
        if (full.hasAlphaChannel()) {
            scaled_.fill(Qt::transparent);
        }
        scaled_.setDevicePixelRatio(ratio);
        QPainter painter(&scaled_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), full);
    }
    scaled_.setDevicePixelRatio(ratio);
    return scaled_;
}

} // namespace quenlor
