#pragma once

#include "ui/Navigator.h"

#include <QStringList>

namespace quenlor::testing {

// Top-level widgets that are not the navigator's windows or parts of them, and parts of its
// windows left on screen on their own (a menu still open, a box not closed): a window lost track
// of, or a box left behind. A window closed through its frame but not yet destroyed by the event
// loop is not stray.
QStringList strayTopLevelWidgets(const Navigator& navigator);

} // namespace quenlor::testing
