#include "forms/FixedTextFit.h"

#include "forms/ResultLabel.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLayout>

namespace quenlor {
namespace {

constexpr int narrowestStretch = 80;
constexpr int stretchStep = 5;

// The designed face first, then narrower ones of the same look.
QList<QFont> facesNarrowingFrom(const QFont& designed) {
    QList<QFont> faces{designed};
    const QString narrow = QFontInfo(designed).family() + QStringLiteral(" Narrow");
    if (QFontDatabase::families(QFontDatabase::Cyrillic).contains(narrow)) {
        QFont face = designed;
        face.setFamilies({narrow});
        faces << face;
    }
    for (int stretch = 100 - stretchStep; stretch >= narrowestStretch; stretch -= stretchStep) {
        QFont face = designed;
        face.setStretch(stretch);
        faces << face;
    }
    return faces;
}

// The ink of the text, laid out in lines as wide as `width` as the painter lays out a label's
// text (wrapped at words, or on one line), from the top left of its first line: what shows of it
// is its glyphs' outlines, not its lines' advances and heights.
QRectF inkOf(const QFont& face, qreal width, bool wrap, const QString& text) {
    QTextLayout layout(text, face);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(face).leading();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.lineNumber() > 0) {
            top += leading;
        }
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index) {
            const QRectF outline = font.boundingRect(glyphs[index]);
            if (!outline.isEmpty()) {
                ink |= outline.translated(positions[index]);
            }
        }
    }
    return ink;
}

bool fitsIn(const QFont& face, const QSize& room, bool wrap, const QString& text) {
    const QRectF ink = inkOf(face, room.width(), wrap, text);
    return ink.left() >= 0 && ink.top() >= 0 && ink.right() <= room.width() &&
           ink.bottom() <= room.height();
}

// The part of the label's box, in its own coordinates, that shows: within its parent, and above
// the controls placed after it, which lie over it.
QRect shownRoomOf(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    QRect room = label->rect().intersected(QRect(-label->pos(), parent->size()));
    const QObjectList& siblings = parent->children();
    for (qsizetype index = siblings.indexOf(label) + 1; index < siblings.size(); ++index) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[index]);
        if (sibling == nullptr || sibling->isHidden()) {
            continue;
        }
        const QRect over = sibling->geometry().translated(-label->pos()).intersected(room);
        if (over.isEmpty()) {
            continue;
        }
        if (over.top() > room.top()) {
            room.setBottom(over.top() - 1);
        } else if (over.left() > room.left()) {
            room.setRight(over.left() - 1);
        }
    }
    return room;
}

void fitLabel(QLabel* label) {
    const QRect room = shownRoomOf(label);
    const bool wrap = label->wordWrap();
    const QString text = label->text();
    if (room.isEmpty() ||
        (room == label->rect() && fitsIn(label->font(), room.size(), wrap, text))) {
        return;
    }
    for (const QFont& face : facesNarrowingFrom(label->font())) {
        if (fitsIn(face, room.size(), wrap, text)) {
            // The box keeps its place and size; its text is laid out within the part that shows.
            label->setContentsMargins(room.left(), room.top(), label->width() - 1 - room.right(),
                                      label->height() - 1 - room.bottom());
            label->setFont(face);
            return;
        }
    }
}

// The width an entry's text has in the list: the list's inside, less its scroll bar when its
// entries are higher than it, less the margins the item views keep on either side of a text.
qreal entryTextWidth(const QListWidget* list) {
    const int frame = list->frameWidth();
    int width = list->width() - 2 * frame;
    int rowsHeight = 0;
    for (int row = 0; row < list->count(); ++row) {
        rowsHeight += list->sizeHintForRow(row);
    }
    if (rowsHeight > list->height() - 2 * frame) {
        width -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                            list->verticalScrollBar());
    }
    const int textMargin =
        list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return width - 2 * textMargin;
}

void fitEntries(QListWidget* list) {
    const qreal room = entryTextWidth(list);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* entry = list->item(row);
        for (const QFont& face : facesNarrowingFrom(list->font())) {
            const QRectF ink = inkOf(face, QWIDGETSIZE_MAX, false, entry->text());
            if (ink.left() >= 0 && ink.right() <= room) {
                if (face != list->font()) {
                    entry->setFont(face);
                }
                break;
            }
        }
    }
}

} // namespace

void fitFixedTexts(QWidget* client) {
    for (QLabel* label : client->findChildren<QLabel*>()) {
        // Results are shortened to their box by their own rule.
        if (qobject_cast<ResultLabel*>(label) == nullptr && !label->text().isEmpty()) {
            fitLabel(label);
        }
    }
    for (QListWidget* list : client->findChildren<QListWidget*>()) {
        fitEntries(list);
    }
}

} // namespace quenlor
