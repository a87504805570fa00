#pragma once

namespace quenlor {

// From the first call on, assistive technology sees the lists' entries as Qt reports them, but
// an entry is focused only while its list has the focus: Qt reports the entry under the focus
// frame of every list as focused, and a screen reader would find several objects focused at once.
void reportPickListFocusTruly();

} // namespace quenlor
