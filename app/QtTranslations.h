#pragma once

namespace quenlor {

// Qt's own texts (the context menus of the text fields, the standard buttons) in Russian, as the
// rest of the program is, from Qt's translations folder. Call after the application object
// exists and before any window is built.
void loadQtRussianTexts();

} // namespace quenlor
