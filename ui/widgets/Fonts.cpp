#include "Fonts.h"

#include <QStringList>

namespace quenlor {
namespace {

QFont fontOf(const QStringList& families, QFont::StyleHint hint, qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont msSansSerif(qreal pointSize, bool bold) {
    return fontOf({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pointSize,
                  bold);
}

QFont comicSansMs(qreal pointSize, bool bold) {
    // Comic Neue has no Cyrillic letters, so those come from Liberation Sans, which is about as
    // wide as Comic Sans; DejaVu Sans is wider and would push headings out of their boxes.
    return fontOf({"Comic Sans MS", "Comic Neue", "Liberation Sans", "DejaVu Sans"}, QFont::Fantasy,
                  pointSize, bold);
}

} // namespace quenlor
