// No fixed text of the five windows is cut, in whatever faces the machine has and at whatever
// scale the test runs at: each label's text, each button's caption and each list entry is drawn
// again, unclipped, in its control's font and as its control lays it out, and every pixel of its
// ink must fall within the part of its box that the window shows. A line wrapped below its box, a
// word past its box's end, or a box reaching past the window's edge with ink in the part cut off,
// each leaves ink outside.

#include "forms/ResultLabel.h"
#include "tests/helpers/WindowTesting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtMath>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Room around the window for ink that falls outside it.
constexpr int margin = 200;
// Ink covering less of a device pixel than this is the faint edge of a stroke drawn smooth: the
// strokes themselves must show.
constexpr int faintest = 64;

// A text as its control lays it out: where, with which flags, in which font, and the part of the
// window where it shows, all in the window's coordinates.
struct PlacedText {
    QString path;
    QString text;
    QRect place;
    int flags;
    QFont font;
    QRegion shown;
};

// The part of the control's rectangle `area` (in its own coordinates) that the window shows, in
// the window's coordinates: clipped by the control and each widget it lies in, less what the
// widgets stacked over each of them cover.
QRegion shownPart(const QWidget* control, QRect area) {
    QRegion shown(area.intersected(control->rect()));
    for (const QWidget* widget = control; !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        shown = shown.translated(widget->pos()).intersected(parent->rect());
        const QObjectList& siblings = parent->children();
        for (qsizetype index = siblings.indexOf(widget) + 1; index < siblings.size(); ++index) {
            const auto* over = qobject_cast<const QWidget*>(siblings[index]);
            if (over != nullptr && over->isVisible() && !over->isWindow()) {
                shown -= over->geometry();
            }
        }
    }
    return shown;
}

QRect inWindow(const QWidget* control, const QRect& area) {
    return area.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

void addLabel(QList<PlacedText>& texts, const QString& path, const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    texts << PlacedText{path,  label->text(), inWindow(label, label->contentsRect()),
                        flags, label->font(), shownPart(label, label->contentsRect())};
}

void addButton(QList<PlacedText>& texts, const QString& path, const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Within the button's bevel, where the style draws its caption.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    texts << PlacedText{path,
                        button->text(),
                        inWindow(button, contents),
                        int(Qt::AlignCenter | Qt::TextShowMnemonic),
                        button->font(),
                        shownPart(button, contents)};
}

void addEntries(QList<PlacedText>& texts, const QString& path, const QListWidget* list) {
    // The item views keep this margin on either side of an entry's text.
    const int textMargin =
        list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QWidget* viewport = list->viewport();
    for (int row = 0; row < list->count(); ++row) {
        const QRect entry = list->visualRect(list->model()->index(row, 0));
        const QRect text = entry.adjusted(textMargin, 0, -textMargin, 0);
        const QRect place = inWindow(viewport, text);
        // An entry out of view is scrolled to, not cut: its ends must show, and its text within
        // its row, to which the list clips it.
        const QRect band(text.left(), 0, text.width(), viewport->height());
        const QRect acrossList = shownPart(viewport, band).boundingRect();
        const QRect ownRow(QPoint(acrossList.left(), place.top()),
                           QPoint(acrossList.right(), place.bottom()));
        const QListWidgetItem* item = list->item(row);
        texts << PlacedText{path + '/' + item->text(),
                            item->text(),
                            place,
                            int(Qt::AlignLeft | Qt::AlignVCenter),
                            item->data(Qt::FontRole).isValid() ? item->font() : list->font(),
                            QRegion(ownRow)};
    }
}

// Every fixed text of the window: its labels but the results, its buttons, its lists' entries.
QList<PlacedText> fixedTextsOf(const FormWindow* window) {
    QList<PlacedText> texts;
    for (const QWidget* widget : window->client()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        const QString path = window->objectName() + '/' + widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!qobject_cast<const ResultLabel*>(label) && !label->text().isEmpty()) {
                addLabel(texts, path, label);
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            addButton(texts, path, button);
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            addEntries(texts, path, list);
        }
    }
    return texts;
}

// The text drawn alone, unclipped, on a clear canvas of the window's size and the margin around
// it, at the window's device pixel ratio.
QImage drawnUnclipped(const PlacedText& text, QSize windowSize, qreal ratio) {
    QImage canvas((QSizeF(windowSize + QSize(2 * margin, 2 * margin)) * ratio).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.translate(margin, margin);
    painter.setFont(text.font);
    painter.setPen(Qt::black);
    painter.drawText(text.place, text.flags | Qt::TextDontClip, text.text);
    return canvas;
}

// The device pixels of ink outside the shown part, and how far the farthest lies outside it.
struct InkOutside {
    int pixels = 0;
    qreal farthest = 0;
};

InkOutside inkOutside(const QImage& canvas, const QRegion& shownPart, qreal ratio) {
    const QRectF shown = shownPart.boundingRect();
    InkOutside outside;
    // A device pixel counts as shown when its centre lies in the shown part.
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) < faintest) {
                continue;
            }
            const QPointF centre((x + 0.5) / ratio - margin, (y + 0.5) / ratio - margin);
            if (!shownPart.contains(QPoint(qFloor(centre.x()), qFloor(centre.y())))) {
                ++outside.pixels;
                const qreal dx =
                    qMax(qMax(shown.left() - centre.x(), centre.x() - shown.right()), 0.0);
                const qreal dy =
                    qMax(qMax(shown.top() - centre.y(), centre.y() - shown.bottom()), 0.0);
                outside.farthest = qMax(outside.farthest, qMax(dx, dy));
            }
        }
    }
    return outside;
}

} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

private slots:
    void initTestCase() { showEveryWindow(navigator_); }

    // Every window's texts in one run, each cut one named on a line of its own.
    void noFixedTextCut() {
        QStringList cut;
        for (Form form : everyForm) {
            const FormWindow* window = navigator_.window(form);
            const qreal ratio = window->devicePixelRatioF();
            const QList<PlacedText> texts = fixedTextsOf(window);
            QVERIFY2(!texts.isEmpty(), qPrintable(formName(form)));
            for (const PlacedText& text : texts) {
                const InkOutside outside =
                    inkOutside(drawnUnclipped(text, window->size(), ratio), text.shown, ratio);
                if (outside.pixels > 0) {
                    cut << QStringLiteral(
                               "%1 (\"%2\" in %3): %4 device pixels of ink, up to %5 px out")
                               .arg(text.path, text.text, QFontInfo(text.font).family())
                               .arg(outside.pixels)
                               .arg(outside.farthest, 0, 'f', 1);
                }
            }
        }
        for (const QString& text : cut) {
            qWarning("at scale %g, %s", QGuiApplication::primaryScreen()->devicePixelRatio(),
                     qPrintable(text));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(cut.size())));
    }
};

QTEST_MAIN(WholeTextsTest)
#include "WholeTextsTest.moc"
