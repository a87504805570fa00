#pragma once

namespace quenlor {

// Makes the faces in the folder "fonts" beside the program available to it alone, where it ships
// its own (the Windows build does: Windows has neither Liberation Sans nor Fantasque Sans Mono),
// in place of any face of the same family and style that the system has.
// Call after the application object exists and before the first font is resolved.
void addShippedFaces();

} // namespace quenlor
