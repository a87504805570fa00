// On a machine whose only fonts are Liberation's (fontconfig is pointed at them alone), the
// headings have no informal face with Cyrillic letters: each is drawn whole in the sans face,
// which has every letter of it, rather than in a Latin-only face with borrowed letters.

#include "forms/Fonts.h"
#include "tests/helpers/WindowTesting.h"

#include <QFontInfo>
#include <QRawFont>

using namespace quenlor;
using namespace quenlor::testing;

class FaceFallbackTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

private slots:
    void headingsTakeTheSansFaceWhole_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("label");
        QTest::newRow("Form1/Label28") << int(Form::Conversion) << "Label28";
        QTest::newRow("Form2/Label18") << int(Form::Constants) << "Label18";
        QTest::newRow("Form3/Label1") << int(Form::Help) << "Label1";
        QTest::newRow("Form4/Label14") << int(Form::SelfCheck) << "Label14";
    }
    void headingsTakeTheSansFaceWhole() {
        QFETCH(int, form);
        QFETCH(QString, label);
        navigator_.show(Form(form));
        const QLabel* heading = control<QLabel>(navigator_.window(Form(form)), label);
        QCOMPARE(heading->font().families(), QStringList{"Liberation Sans"});
        QCOMPARE(QFontInfo(heading->font()).family(), "Liberation Sans");
        const QRawFont face = QRawFont::fromFont(heading->font());
        for (const QChar c : heading->text()) {
            QVERIFY2(face.supportsCharacter(c), qPrintable(heading->text()));
        }
    }
};

QTEST_MAIN(FaceFallbackTest)
#include "FaceFallbackTest.moc"
