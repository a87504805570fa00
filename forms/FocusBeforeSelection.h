#pragma once

namespace quenlor {

// A text box that takes the focus selects its text, and Qt reports that selection to assistive
// technology before the focus itself. Orca then takes the text box as focused without naming
// it, and a pupil who listens hears only "выделен": a question's box by its prefilled answer, a
// panel's text box reached by Tab not at all. From the first call on, the focus of every text box
// is reported to assistive technology before its selection, as well as after it.
void reportTextBoxFocusFirst();

} // namespace quenlor
