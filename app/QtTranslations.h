#pragma once

namespace quenlor {

// Loads Qt's own Russian texts (the text boxes' context menu, the boxes' buttons) from the
// system's Qt translations folder, whatever the system's language: the program speaks Russian
// everywhere. Numbers still follow the system's locale. Without the translations Qt's texts stay
// English.
void loadQtTranslations();

} // namespace quenlor
