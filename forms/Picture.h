#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace quenlor {

// A still picture from the program's resources, stretched to the widget's box without keeping
// its proportions. Vector drawings are rendered at the box's own resolution, so they stay sharp;
// a raster picture is decoded and scaled once, when first painted, to the box's size in device
// pixels, and afterwards only copied.
class Picture : public QWidget {
public:
    Picture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& scaledRaster();

    QString resource;
    QSvgRenderer vector;
    QPixmap scaled;
};

} // namespace quenlor
