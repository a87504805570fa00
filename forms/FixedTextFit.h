#pragma once

class QWidget;

namespace quenlor {

// Lays out every label and list entry of a form's client area so that its text shows whole in
// the part of its box that the window shows: within the window's edge and above the controls
// placed over it. A text that fits stays as designed; one that does not first wraps within that
// part, then takes a narrower face of its own look ("Liberation Sans Narrow" where it is
// installed, then the face drawn narrower, down to four fifths of its width). Call once all the
// controls are placed, before the window is first shown.
void fitFixedTexts(QWidget* client);

} // namespace quenlor
