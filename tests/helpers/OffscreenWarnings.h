#pragma once

namespace quenlor::testing {

// The offscreen platform warns "This plugin does not support ..." (size hints, raise(), keyboard
// grabs) on every show of a window and every menu opened; a test that does this thousands of
// times would drown its own messages in them. Drops those warnings and passes every other
// message on.
void dropUnsupportedFeatureWarnings();

} // namespace quenlor::testing
