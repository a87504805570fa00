#pragma once

#include <QFont>

namespace quenlor {

// The faces the forms were designed with. Each is resolved once, on first use, to one installed
// family that has Cyrillic letters, and then asked for by that family alone, so that a text is
// drawn in one face and never borrows its letters from another.
QFont msSansSerif(qreal pointSize, bool bold);
QFont comicSansMs(qreal pointSize, bool bold);

} // namespace quenlor
