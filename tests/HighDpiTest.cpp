// At twice the scale (QT_SCALE_FACTOR=2) every window keeps its proportions and every text fits
// its box: the five windows' labels and buttons, with the formula sheet shown.

#include "tests/helpers/WindowTesting.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// No word wider than the box, and no ink of the wrapped lines below it: a line without
// descenders may end at its baseline, as "саженей" under "Косых" does in its box on Form1.
bool textFits(const QLabel* label) {
    const QFontMetricsF metrics(label->font());
    for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > label->width()) {
            return false;
        }
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal top = 0;
    qreal inkBottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        const QString text = label->text().mid(line.textStart(), line.textLength());
        inkBottom = top + line.ascent() + std::max(0.0, metrics.tightBoundingRect(text).bottom());
        top += metrics.lineSpacing();
    }
    layout.endLayout();
    return inkBottom <= label->height();
}

bool captionFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) <= room;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

private slots:
    void initTestCase() { showEveryWindow(navigator_); }

    void runsAtTwiceTheScale() {
        for (Form form : everyForm) {
            QCOMPARE(navigator_.window(form)->devicePixelRatio(), 2.0);
        }
    }

    void clientAreasKeepTheirSizeInTwips_data() {
        QTest::addColumn<int>("form");
        for (Form form : everyForm) {
            QTest::newRow(qPrintable(formName(form))) << int(form);
        }
    }
    void clientAreasKeepTheirSizeInTwips() {
        QFETCH(int, form);
        const QWidget* client = navigator_.window(Form(form))->client();
        const auto [widthTwips, heightTwips] = clientTwips[indexOf(Form(form))];
        // 15 twips to a device-independent pixel, which is two pixels on the screen.
        QCOMPARE(client->size(), QSize((widthTwips + 7) / 15, (heightTwips + 7) / 15));
    }

    void everyTextFitsItsBox_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        for (Form form : everyForm) {
            const FormWindow* window = navigator_.window(form);
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    QTest::addRow("%s/%s", qPrintable(window->objectName()),
                                  qPrintable(label->objectName()))
                        << window->objectName() << label->objectName();
                }
            }
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                QTest::addRow("%s/%s", qPrintable(window->objectName()),
                              qPrintable(button->objectName()))
                    << window->objectName() << button->objectName();
            }
        }
    }
    void everyTextFitsItsBox() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        const QObject* found = navigator_.window(formNamed(form))->findChild<QObject*>(control);
        if (const auto* label = qobject_cast<const QLabel*>(found)) {
            QVERIFY2(textFits(label), qPrintable(label->text()));
        } else {
            QVERIFY(captionFits(qobject_cast<const QPushButton*>(found)));
        }
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
