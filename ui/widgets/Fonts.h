#pragma once

#include <QFont>

namespace quenlor {

// The faces the forms were designed with, asked for by name, then the nearest faces with
// Cyrillic letters that a Linux desktop has.
QFont msSansSerif(qreal pointSize, bool bold);
QFont comicSansMs(qreal pointSize, bool bold);

} // namespace quenlor
