#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

namespace quenlor {

// A still picture from the program's resources, stretched to the widget's box without keeping
// its proportions. Vector drawings are rendered at the box's own resolution, so they stay sharp.
class Picture : public QWidget {
public:
    Picture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer vector;
    QImage raster;
};

} // namespace quenlor
