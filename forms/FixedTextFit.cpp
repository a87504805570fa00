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
#include <optional>

namespace quenlor {
namespace {

constexpr int narrowestStretch = 80;
constexpr int stretchStep = 5;

// The first of the designed face and the narrower ones of its look in which the text fits, if
// any: "<family> Narrow" where it is installed with Cyrillic letters and spaces its lines as the
// designed face does, then the face drawn narrower step by step. The narrower ones are looked for
// only when the designed face is short. A Narrow of another generation than its family (Debian
// 13 pairs Liberation Sans 2 with Liberation Sans Narrow 1.07) spaces its lines otherwise, and
// would move a list's rows and a label's lines from where the design puts them.
template <typename Fits> std::optional<QFont> firstFittingFace(const QFont& designed, Fits fits) {
    if (fits(designed)) {
        return designed;
    }
    const QString narrow = QFontInfo(designed).family() + QStringLiteral(" Narrow");
    if (QFontDatabase::hasFamily(narrow) &&
        QFontDatabase::writingSystems(narrow).contains(QFontDatabase::Cyrillic)) {
        QFont face = designed;
        face.setFamilies({narrow});
        if (QFontMetricsF(face).lineSpacing() == QFontMetricsF(designed).lineSpacing() &&
            fits(face)) {
            return face;
        }
    }
    for (int stretch = 100 - stretchStep; stretch >= narrowestStretch; stretch -= stretchStep) {
        QFont face = designed;
        face.setStretch(stretch);
        if (fits(face)) {
            return face;
        }
    }
    return std::nullopt;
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
    // Most texts have room to spare around their lines, whose ink lies within them but for part
    // of a pixel; only a text close to its box's edges needs its ink measured.
    const QRectF lines = QFontMetricsF(face).boundingRect(
        QRectF(0, 0, room.width(), QWIDGETSIZE_MAX), wrap ? Qt::TextWordWrap : 0, text);
    if (lines.width() + 1 <= room.width() && lines.height() + 1 <= room.height()) {
        return true;
    }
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
    if (room.isEmpty() || room == label->rect()) {
        // Wholly shown: only a text too long for its box needs a narrower face.
        if (room.isEmpty() || fitsIn(label->font(), room.size(), wrap, text)) {
            return;
        }
    }
    const std::optional<QFont> face = firstFittingFace(
        label->font(), [&](const QFont& tried) { return fitsIn(tried, room.size(), wrap, text); });
    if (face) {
        // The box keeps its place and size; its text is laid out within the part that shows.
        label->setContentsMargins(room.left(), room.top(), label->width() - 1 - room.right(),
                                  label->height() - 1 - room.bottom());
        label->setFont(*face);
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
        const std::optional<QFont> face = firstFittingFace(list->font(), [&](const QFont& tried) {
            const QRectF ink = inkOf(tried, QWIDGETSIZE_MAX, false, entry->text());
            return ink.left() >= 0 && ink.right() <= room;
        });
        if (face && *face != list->font()) {
            entry->setFont(*face);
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
