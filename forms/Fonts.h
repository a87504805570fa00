#pragma once

#include <QFont>

namespace quenlor {

// The faces the forms were designed with. Each is resolved once, on first use, to one installed
// family that has Cyrillic letters, and then asked for by that family alone, so that a text is
// drawn in one face and never borrows its letters from another.
// The plain sans-serif face of every control and sheet.
QFont sansFace(qreal pointSize, bool bold);
// The informal, handwritten-looking face of the headings.
QFont informalFace(qreal pointSize, bool bold);

} // namespace quenlor
