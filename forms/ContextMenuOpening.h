#pragma once

class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QPoint;
class QRect;
class QWidget;

namespace quenlor {

// The keys that ask for the focused control's context menu: the menu key and Shift+F10.
bool isMenuKey(const QKeyEvent& key);

// Readies a context menu for the way it was asked for and gives the place it opens at. For the
// mouse: at the pointer, nothing highlighted. For the keyboard: just below `anchor`, in
// `control`'s coordinates (the current entry, the text cursor), where the pupil's eyes are, and
// its first item that can act highlighted, so that one Return acts, as in a native menu.
QPoint readyContextMenu(QMenu& menu, const QContextMenuEvent& request, const QWidget& control,
                        const QRect& anchor);

} // namespace quenlor
