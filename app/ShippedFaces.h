#pragma once

namespace quenlor {

// Makes the faces in the folder "fonts" beside the program available to it alone, where it ships
// its own (the Windows build does: Windows has neither Liberation Sans nor Fantasque Sans Mono).
// Call after the application object exists and before the first font is resolved.
void addShippedFaces();

} // namespace quenlor
