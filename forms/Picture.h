#pragma once

#include <QPixmap>
#include <QWidget>

namespace quenlor {

// A still PNG picture from the program's resources, stretched to the widget's box without
// keeping its proportions. At a device pixel ratio above 1 the picture's "@2x" variant is taken
// where there is one. Pictures drawn at build time to their box are only copied; any other is
// decoded and scaled once, when first painted, to the box's size in device pixels.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& scaledRaster();

    QString resource_;
    QPixmap scaled_;
};

} // namespace quenlor
