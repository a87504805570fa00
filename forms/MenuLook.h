#pragma once

namespace quenlor {

// Gives every menu of the program, from the first one polished on, the forms' colours and face:
// its own menus and those Qt makes itself (a text box's, the answer box's, a scroll bar's). A menu
// is a window of its own and would otherwise take the desktop's palette and font. Called as each
// form is built; the second and later calls do nothing.
void giveEveryMenuTheFormsLook();

} // namespace quenlor
