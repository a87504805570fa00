#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quenlor::fuzz {

// Aborting hands the failing input to libFuzzer, which saves it as an artifact.
[[noreturn]] inline void fail(const char* condition, const char* file, int line,
                              const std::string& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, detail.c_str());
    std::abort();
}

// The text with everything but printable ASCII escaped, so that separators show as bytes.
inline std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out + "\"";
}

// Enough digits to tell any two doubles apart.
inline std::string exactText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17G", value);
    return buffer;
}

} // namespace quenlor::fuzz

// The detail (expected and actual texts) is only built when the check fails.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::quenlor::fuzz::fail(#condition, __FILE__, __LINE__, (detail));                       \
        }                                                                                          \
    } while (false)
