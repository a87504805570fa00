#pragma once

#include "Navigator.h"

#include <QStringList>

namespace quenlor::testing {

// Top-level widgets that are not the navigator's windows or parts of them, and parts of its
// windows left on screen on their own (a menu still open, a box not closed): a window lost track
// of, or one that was closed but not destroyed.
QStringList strayTopLevelWidgets(const Navigator& navigator);

} // namespace quenlor::testing
