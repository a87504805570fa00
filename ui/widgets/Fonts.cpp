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
    return fontOf({"Comic Sans MS", "Comic Neue", "DejaVu Sans"}, QFont::Fantasy, pointSize, bold);
}

} // namespace quenlor
