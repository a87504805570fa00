#include "forms/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quenlor {
namespace {

// The first of the families that is installed, scales and has Cyrillic letters, or an empty text.
// Windows' "MS Sans Serif" is a bitmap face of a few sizes only: at any other scale it would be
// drawn in the wrong size or not at all.
QString firstCyrillicFamily(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic) &&
            QFontDatabase::isSmoothlyScalable(family)) {
            return family;
        }
    }
    return {};
}

const QString& sansFamily() {
    // Liberation Sans has the widths of the classic dialog face, which the boxes are measured
    // for; DejaVu Sans is wider but better than a face without Cyrillic.
    static const QString family = [] {
        QString found = firstCyrillicFamily({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
        if (found.isEmpty()) {
            const QStringList any = QFontDatabase::families(QFontDatabase::Cyrillic);
            found = any.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                                  : any.first();
        }
        return found;
    }();
    return family;
}

const QString& informalFamily() {
    // Fantasque Sans Mono has the hand-lettered strokes of Comic Sans and, unlike Comic Neue,
    // Cyrillic letters. Without either, the headings take the sans face whole.
    static const QString family = [] {
        const QString found = firstCyrillicFamily({"Comic Sans MS", "Fantasque Sans Mono"});
        return found.isEmpty() ? sansFamily() : found;
    }();
    return family;
}

QFont fontOf(const QString& family, qreal pointSize, bool bold) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Hinted only vertically, as the usual Linux desktops draw text, so that a text takes the same
    // width on every system: full hinting rounds each letter's advance to whole pixels.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

QFont sansFace(qreal pointSize, bool bold) {
    return fontOf(sansFamily(), pointSize, bold);
}

QFont informalFace(qreal pointSize, bool bold) {
    return fontOf(informalFamily(), pointSize, bold);
}

} // namespace quenlor
