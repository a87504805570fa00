// The forms' places and sizes are given in twips, 15 to a pixel; a part of a pixel is rounded to
// the nearest, a half pixel up. Every field of a point, a size and a box goes to its own place.

#include "forms/Twips.h"

#include <QTest>

using namespace quenlor;

class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    void toNearestPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("under half a pixel") << 7 << 0;
        QTest::newRow("over half a pixel") << 8 << 1;
        QTest::newRow("a pixel less a twip") << 14 << 1;
        QTest::newRow("a pixel") << 15 << 1;
        QTest::newRow("a pixel and a half less a twip") << 22 << 1;
        QTest::newRow("a pixel and a half and a bit") << 23 << 2;
        QTest::newRow("an inch") << 1440 << 96;
        QTest::newRow("Form1's width") << 9615 << 641;
        QTest::newRow("Form1's width and 7 twips") << 9622 << 641;
        QTest::newRow("Form1's width and 8 twips") << 9623 << 642;
    }
    void toNearestPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(toPixels(TwipsPoint{twips, 0}), QPoint(pixels, 0));
        QCOMPARE(toPixels(TwipsPoint{0, twips}), QPoint(0, pixels));
        QCOMPARE(toPixels(TwipsSize{twips, 0}), QSize(pixels, 0));
        QCOMPARE(toPixels(TwipsSize{0, twips}), QSize(0, pixels));
        QCOMPARE(toPixels(TwipsRect{twips, 0, 0, 0}), QRect(pixels, 0, 0, 0));
        QCOMPARE(toPixels(TwipsRect{0, twips, 0, 0}), QRect(0, pixels, 0, 0));
        QCOMPARE(toPixels(TwipsRect{0, 0, twips, 0}), QRect(0, 0, pixels, 0));
        QCOMPARE(toPixels(TwipsRect{0, 0, 0, twips}), QRect(0, 0, 0, pixels));
    }

    void everyFieldInItsPlace() {
        QCOMPARE(toPixels(TwipsPoint{1440, 7830}), QPoint(96, 522));
        QCOMPARE(toPixels(TwipsSize{9720, 5370}), QSize(648, 358));
        QCOMPARE(toPixels(TwipsRect{120, 1920, 3045, 2565}), QRect(8, 128, 203, 171));
    }
};

QTEST_GUILESS_MAIN(TwipsTest)
#include "TwipsTest.moc"
