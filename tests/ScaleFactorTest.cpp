// A QT_SCALE_FACTOR that cannot work is dropped or limited, with a line that says so; one that
// works is passed on as it is.

#include "app/ScaleFactor.h"

#include <QTest>

using namespace quenlor;

class ScaleFactorTest : public QObject {
    Q_OBJECT

private slots:
    void factorAsQtGetsIt_data() {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("used"); // empty: unset, the desktop's own scale
        QTest::addColumn<QString>("saying");  // a word of the line on stderr; empty: none
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << QString();
        QTest::newRow("zero") << QByteArray("0") << QByteArray("") << "not a positive number";
        QTest::newRow("minus one") << QByteArray("-1") << QByteArray("") << "not a positive number";
        QTest::newRow("minus half")
            << QByteArray("-0.5") << QByteArray("") << "not a positive number";
        QTest::newRow("word") << QByteArray("big") << QByteArray("") << "not a positive number";
        QTest::newRow("decimal comma")
            << QByteArray("1,5") << QByteArray("") << "not a positive number";
        QTest::newRow("infinite") << QByteArray("inf") << QByteArray("") << "not a positive number";
        QTest::newRow("not a number")
            << QByteArray("nan") << QByteArray("") << "not a positive number";
        QTest::newRow("half") << QByteArray("0.5") << QByteArray("1") << "too small";
        QTest::newRow("just under one") << QByteArray("0.99") << QByteArray("1") << "too small";
        QTest::newRow("one") << QByteArray("1") << QByteArray("1") << QString();
        QTest::newRow("one and a quarter") << QByteArray("1.25") << QByteArray("1.25") << QString();
        QTest::newRow("one and a half, blanks round it")
            << QByteArray(" 1.5 ") << QByteArray("1.5") << QString();
        QTest::newRow("two") << QByteArray("2") << QByteArray("2") << QString();
        QTest::newRow("four") << QByteArray("4") << QByteArray("4") << QString();
        QTest::newRow("just over four")
            << QByteArray("4.01") << QByteArray("4") << "larger than a screen";
        QTest::newRow("a hundred")
            << QByteArray("100") << QByteArray("4") << "larger than a screen";
    }
    void factorAsQtGetsIt() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, used);
        QFETCH(QString, saying);
        const ScaleFactorUse use = useOfScaleFactor(given);
        QCOMPARE(use.value, used);
        if (saying.isEmpty()) {
            QCOMPARE(use.why, QString());
        } else {
            QVERIFY2(use.why.contains(saying), qPrintable(use.why));
            // The line names what was given, so that the user can find where it is set.
            QVERIFY2(use.why.contains(QString::fromLatin1("QT_SCALE_FACTOR=" + given)),
                     qPrintable(use.why));
        }
    }
};

QTEST_APPLESS_MAIN(ScaleFactorTest)
#include "ScaleFactorTest.moc"
