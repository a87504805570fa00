// Build-time tool: draws a picture (SVG or raster) stretched to a box of WIDTH × HEIGHT pixels at
// SCALE device pixels per pixel, as the program's painter drew it straight onto the window, and
// saves it as PNG, so that the program only copies it at run time.
// Usage: quenlor_render_picture SOURCE WIDTH HEIGHT SCALE OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s SOURCE WIDTH HEIGHT SCALE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QSize box(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    const qreal scale = QString::fromLatin1(argv[4]).toDouble();
    const bool vector = source.endsWith(QStringLiteral(".svg"));

    // A drawing may leave its corners clear; a photograph covers its box.
    QImage picture(box * scale,
                   vector ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect place(QPoint(0, 0), box);
    if (vector) {
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            return 1;
        }
        renderer.render(&painter, place);
    } else {
        const QImage full(source);
        if (full.isNull()) {
            return 1;
        }
        painter.drawImage(place, full);
    }
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[5]), "PNG") ? 0 : 1;
}
