// Pictures drawn at build time to their box and copied, others scaled once to their box, and the
// menu bar's icon read only when drawn: all must draw exactly what drawing straight from the
// source gives.

#include "forms/DeferredIconStyle.h"
#include "forms/Picture.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace quenlor;

Q_DECLARE_METATYPE(Form)

namespace {

const QString blackboard = QStringLiteral(":/pictures/blackboard.png");

// The picture drawn for the ratio: above 1, the one for twice the scale.
QImage sourceFor(const QString& resource, qreal ratio) {
    return QImage(ratio > 1
                      ? QString(resource).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))
                      : resource);
}

// The picture as the painter draws it when it stretches the source onto the box.
QImage stretchedStraight(const QString& resource, QSize size, qreal ratio) {
    QImage expected(size * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), sourceFor(resource, ratio));
    return expected;
}

QImage drawn(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The largest step in grey between two neighbouring pixels, as a share of the picture's whole
// range of greys. A picture stretched to more pixels than its source has spreads each of its edges
// over several pixels, so that no step is much more than the range over the stretch; a picture
// drawn for its pixels keeps edges a pixel wide somewhere.
double sharpestStep(const QImage& image) {
    int lowest = 255;
    int highest = 0;
    int step = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            lowest = qMin(lowest, grey);
            highest = qMax(highest, grey);
            if (x > 0) {
                step = qMax(step, qAbs(grey - qGray(image.pixel(x - 1, y))));
            }
            if (y > 0) {
                step = qMax(step, qAbs(grey - qGray(image.pixel(x, y - 1))));
            }
        }
    }
    return highest > lowest ? double(step) / (highest - lowest) : 0;
}

bool imageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else in this process has read an image.
    void menuBarLoadsNoImagePlugin() {
        QApplication::setStyle(new DeferredIconStyle);
        QVERIFY(!imageFormatPluginLoaded());
        QMenuBar bar;
        bar.addMenu(QStringLiteral("Меню"));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, testing::windowSystemWaitMilliseconds));
        QVERIFY(!imageFormatPluginLoaded());
    }

    // Still before anything else reads an image: a picture is read as the PNG it is, and no
    // image plugin is asked about it.
    void pictureLoadsNoImagePlugin() {
        Picture picture(blackboard, nullptr);
        picture.resize(201, 185);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture, testing::windowSystemWaitMilliseconds));
        QVERIFY(!drawn(picture).isNull());
        QVERIFY(!imageFormatPluginLoaded());
    }

    void extensionIconDrawsAsTheBaseStyles() {
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(base);
        const QIcon deferred =
            style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        const QIcon direct = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!direct.isNull());
        QCOMPARE(deferred.availableSizes(), direct.availableSizes());
        for (const int side : {8, 16, 24}) {
            QCOMPARE(deferred.actualSize(QSize(side, side)), direct.actualSize(QSize(side, side)));
            QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
            QCOMPARE(deferred.pixmap(side, QIcon::Disabled).toImage(),
                     direct.pixmap(side, QIcon::Disabled).toImage());
        }
    }

    // Read once and then shared by every box, as the base style draws them.
    void dialogButtonIconsAreReadOnce() {
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(style->baseStyle()->name()));
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
            const QIcon first = style->standardIcon(which);
            QCOMPARE(style->standardIcon(which).cacheKey(), first.cacheKey());
            QCOMPARE(first.pixmap(16).toImage(), base->standardIcon(which).pixmap(16).toImage());
        }
    }

    void rasterPictureMatchesStraightDrawing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("constants window's box") << QSize(201, 185);
        QTest::newRow("one pixel wider") << QSize(202, 185);
        QTest::newRow("small") << QSize(37, 23);
        QTest::newRow("wide and flat") << QSize(640, 12);
        QTest::newRow("larger than the source") << QSize(900, 700);
    }

    void rasterPictureMatchesStraightDrawing() {
        QFETCH(QSize, size);
        Picture picture(blackboard, nullptr);
        picture.resize(size);
        QCOMPARE(drawn(picture), stretchedStraight(blackboard, size, picture.devicePixelRatioF()));
    }

    // The box may change after the first paint; the picture follows it.
    void rasterPictureFollowsItsBox() {
        Picture picture(blackboard, nullptr);
        picture.resize(201, 185);
        drawn(picture);
        picture.resize(120, 300);
        QCOMPARE(drawn(picture),
                 stretchedStraight(blackboard, QSize(120, 300), picture.devicePixelRatioF()));
    }

    // Each window's picture was drawn for its box in device pixels, and is shown as it is; at a
    // scale between, the picture for the scale above is scaled down to the box.
    void windowPicturesAreDrawnForTheirBox_data() {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("resource");
        QTest::newRow("Form1") << Form::Conversion << QStringLiteral(":/pictures/conversion.png");
        QTest::newRow("Form2") << Form::Constants << blackboard;
        QTest::newRow("Form4") << Form::SelfCheck
                               << QStringLiteral(":/selfcheck/selfcheck-picture.png");
    }
    void windowPicturesAreDrawnForTheirBox() {
        QFETCH(Form, form);
        QFETCH(QString, resource);
        Navigator navigator;
        navigator.show(form);
        auto* picture = navigator.window(form)->findChild<Picture*>(QStringLiteral("Image1"));
        QVERIFY(picture);
        const qreal ratio = picture->devicePixelRatioF();
        QImage source = sourceFor(resource, ratio);
        const QSize device = (QSizeF(picture->size()) * ratio).toSize();
        if (ratio == qRound(ratio)) {
            QCOMPARE(source.size(), device);
        } else {
            QVERIFY(source.width() > device.width() && source.height() > device.height());
        }
        // Compared pixel for pixel: "@2x" in a file's name gives its image a ratio of 2.
        source.setDevicePixelRatio(1);
        QImage scaled(device, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        scaled.setDevicePixelRatio(ratio);
        {
            QPainter painter(&scaled);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), picture->size()), source);
        }
        scaled.setDevicePixelRatio(1);
        QImage onBackground(device, QImage::Format_RGB32);
        onBackground.fill(picture->parentWidget()->palette().window().color());
        QPainter(&onBackground).drawImage(0, 0, scaled);
        QImage shown = drawn(*picture);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, onBackground);
    }

    // Drawn from a source with at least as many pixels as the box has device pixels, or from a
    // drawing: not stretched from a smaller picture.
    void windowPicturesAreSharp_data() { windowPicturesAreDrawnForTheirBox_data(); }
    void windowPicturesAreSharp() {
        QFETCH(Form, form);
        Navigator navigator;
        navigator.show(form);
        auto* picture = navigator.window(form)->findChild<Picture*>(QStringLiteral("Image1"));
        QVERIFY(picture);
        const double step = sharpestStep(drawn(*picture));
        QVERIFY2(step > 0.7, qPrintable(QString::number(step)));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
