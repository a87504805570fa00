// The longest texts a result label can receive, in every result label of Form1: what is painted
// is one line, either the whole text or the text shortened in its mantissa and marked by "…",
// with its sign, the digits before its separator, the separator and its whole exponent. The label
// keeps the whole text for reading, copying, a screen reader and its tooltip. Run at scale 1 and
// at QT_SCALE_FACTOR=2.

#include "forms/ResultLabel.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <functional>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// A number text as the core writes it: sign, digits, separator, fraction, exponent.
const QRegularExpression numberParts(QStringLiteral(R"(^(-?\d+[.,])(\d+)(E[-+]\d+)?$)"));
const QRegularExpression shortenedParts(QStringLiteral("^(-?\\d+[.,])(\\d*)\u2026(E[-+]\\d+)?$"));

bool readsAsItsOwnNumber(const QString& painted, const QString& text) {
    if (painted == text) {
        return true;
    }
    const QRegularExpressionMatch whole = numberParts.match(text);
    const QRegularExpressionMatch cut = shortenedParts.match(painted);
    return whole.hasMatch() && cut.hasMatch() && cut.captured(1) == whole.captured(1) &&
           whole.captured(2).startsWith(cut.captured(2)) &&
           cut.captured(2).size() < whole.captured(2).size() &&
           cut.captured(3) == whole.captured(3);
}

// Nothing longer would have fitted: the whole text when it fits, else a cut after which one
// more digit of the text would not fit.
bool isLongestThatFits(const QString& painted, const QString& text,
                       const std::function<bool(const QString&)>& fits) {
    if (fits(text)) {
        return painted == text;
    }
    const QRegularExpressionMatch whole = numberParts.match(text);
    const QRegularExpressionMatch cut = shortenedParts.match(painted);
    if (!whole.hasMatch()) {
        return painted == text; // not a number: given back whole
    }
    if (!cut.hasMatch()) {
        return false;
    }
    const qsizetype kept = cut.captured(2).size();
    // With all but one fraction digit kept, the only longer line is the whole text.
    if (kept + 1 >= whole.captured(2).size()) {
        return true;
    }
    return !fits(whole.captured(1) + whole.captured(2).left(kept + 1) + QChar(0x2026) +
                 whole.captured(3));
}

// The rightmost and lowest pixel of ink, in device-independent pixels, or -1, -1 without ink.
QPoint inkExtent(ResultLabel* label) {
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    QPoint extent(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                extent = QPoint(std::max(extent.x(), x), std::max(extent.y(), y));
            }
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return {int(extent.x() / ratio), int(extent.y() / ratio)};
}

} // namespace

class ResultElisionTest : public QObject {
    Q_OBJECT

    Navigator navigator_;
    FormWindow* window_ = nullptr;

private slots:
    void initTestCase() {
        dropUnsupportedFeatureWarnings();
        navigator_.show(Form::Conversion);
        window_ = navigator_.window(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowExposed(window_, windowSystemWaitMilliseconds));
    }

    void longestTexts_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QStringList texts{"-1,23456789012345E-300", "-1.23456789012345E-300",
                                "-5,72953107512718E-319", "-0,000572957795140371",
                                "-0.000572957795140371",  "29,9999999999999",
                                "-1,79769313486232E+308", "-123456789012345",
                                "-12345678901234,5",      "error"};
        for (const QString& label : allResultLabels()) {
            for (const QString& text : texts) {
                QTest::addRow("%s %s", qPrintable(label), qPrintable(text)) << label << text;
            }
        }
    }
    void longestTexts() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        auto* result = control<ResultLabel>(window_, label);
        result->setText(text);
        const QString painted = result->paintedText();

        QVERIFY2(readsAsItsOwnNumber(painted, text), qPrintable(painted));
        const QFontMetricsF metrics(result->font());
        const qreal room = result->contentsRect().width();
        const qreal advance = metrics.horizontalAdvance(painted);
        QVERIFY2(advance <= room, qPrintable(painted));
        QVERIFY2(isLongestThatFits(
                     painted, text,
                     [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; }),
                 qPrintable(painted));
        // The ink is the painted line's: it ends where that line ends and stays on one line.
        const QPoint ink = inkExtent(result);
        QVERIFY(ink.x() <= advance + 1);
        QVERIFY(ink.y() < QFontMetrics(result->font()).lineSpacing());

        QCOMPARE(result->text(), text);
        QGuiApplication::clipboard()->clear();
        result->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // A screen reader gets the whole number, as the name and as the text, each character
        // somewhere in the painted line.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(read->text(QAccessible::Name), text);
        QAccessibleTextInterface* readText = read->textInterface();
        QVERIFY(readText);
        QCOMPARE(readText->text(0, readText->characterCount()), text);
        const QRect box(result->mapToGlobal(QPoint(0, 0)), result->size());
        for (int offset = 0; offset < readText->characterCount(); ++offset) {
            QVERIFY(box.contains(readText->characterRect(offset)));
        }
        if (painted != text) {
            const QPoint at = result->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, result->mapToGlobal(at));
            QApplication::sendEvent(result, &help);
            QCOMPARE(QToolTip::text(), text);
            QToolTip::hideText();
        }
    }

    // The texts of the report, through the real text box and list.
    void shownThroughTheWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("function");
        QTest::newRow("arcsin of a small value") << "0.00001"
                                                 << "Arcsin";
        QTest::newRow("arcsin of a subnormal value") << "-1e-320"
                                                     << "Arcsin";
        QTest::newRow("arctg of a small value") << "-0.00001"
                                                << "Arctg";
    }
    void shownThroughTheWindow() {
        QFETCH(QString, typed);
        QFETCH(QString, function);
        retype(control<QLineEdit>(window_, "Text6"), typed);
        clickEntry(control<QListWidget>(window_, "arco"), function);
        auto* arc = control<ResultLabel>(window_, "arc");
        QVERIFY(!arc->text().isEmpty());
        QVERIFY2(readsAsItsOwnNumber(arc->paintedText(), arc->text()),
                 qPrintable(arc->paintedText()));
        QVERIFY(inkExtent(arc).y() < QFontMetrics(arc->font()).lineSpacing());
    }
};

QTEST_MAIN(ResultElisionTest)
#include "ResultElisionTest.moc"
