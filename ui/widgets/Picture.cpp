/*
 * Loads the resource once, at construction, and stretches the result over the widget at each
 * paint.
 */
#include "Picture.h"

#include <QPainter>

namespace quenlor {

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent) {
    if (resource.endsWith(QStringLiteral(".svg")))
        vector.load(resource);
    else
        raster.load(resource);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The renderer stays invalid for raster files and failed vector loads; a null image draws
    // nothing.
    if (vector.isValid())
        vector.render(&painter, rect());
    else
        painter.drawImage(rect(), raster);
}

} // namespace quenlor
