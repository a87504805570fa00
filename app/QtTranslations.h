#pragma once

namespace quenlor {

// Loads Qt's own translations for the user's language (the text boxes' context menu, the
// boxes' buttons) from the system's Qt translations folder; without them Qt's texts stay English.
void loadQtTranslations();

} // namespace quenlor
