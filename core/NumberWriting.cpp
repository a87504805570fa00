#include "core/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace quenlor {
namespace {

// Significant digits without trailing zeros, and the decimal exponent of the first one.
struct Digits {
    char digits[17];
    int count = 0;
    int exponent = 0;
};

void dropTrailingZeros(Digits& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
}

// Splits to_chars' scientific text "d[.ddd]e±XX".
Digits digitsOf(const char* text, const char* end) {
    Digits out;
    const char* e = static_cast<const char*>(std::memchr(text, 'e', end - text));
    out.digits[0] = text[0];
    out.count = 1;
    if (text[1] == '.') {
        const auto further = static_cast<int>(e - text - 2);
        std::memcpy(out.digits + 1, text + 2, static_cast<std::size_t>(further));
        out.count += further;
    }
    dropTrailingZeros(out);
    int exponent = 0;
    for (const char* c = e + 2; c != end; ++c) {
        exponent = exponent * 10 + (*c - '0');
    }
    out.exponent = e[1] == '-' ? -exponent : exponent;
    return out;
}

// Cuts 16 or 17 shortest digits to 15, rounding up by the cut tail; a carry out of the first
// digit makes the exponent grow.
void roundToFifteen(Digits& d, bool up) {
    d.count = 15;
    if (up) {
        int i = 14;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i--] = '0';
        }
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    dropTrailingZeros(d);
}

// |value| rounded to 15 significant digits, the exponent taken after the rounding.
//
// The shortest round-trip digits S of a normal double v lie within half an ulp of v, and half an
// ulp is less than 12 units of the 17th significant digit. So when S has at most 15 digits they
// are the rounded value itself, and when the digits of S past the 15th lie 12 units or more away
// from the halfway point, S rounds the same way as v. Only near halfway are v's exact digits
// needed, from the slower fixed-precision conversion.
Digits fifteenDigits(double magnitude) {
    char buffer[32];
    if (magnitude >= DBL_MIN) {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        Digits digits = digitsOf(buffer, shortest.ptr);
        if (digits.count <= 15) {
            return digits;
        }
        const int tail =
            (digits.digits[15] - '0') * 10 + (digits.count > 16 ? digits.digits[16] - '0' : 0);
        if (tail <= 50 - 12 || tail >= 50 + 12) {
            roundToFifteen(digits, tail > 50);
            return digits;
        }
    }
    const auto rounded =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    return digitsOf(buffer, rounded.ptr);
}

// Writes the text into a fixed buffer so that the result string is allocated once.
class TextBuilder {
public:
    void put(char c) { text_[length_++] = c; }
    void put(std::string_view part) {
        std::copy(part.begin(), part.end(), text_ + length_);
        length_ += part.size();
    }
    void put(std::size_t count, char c) {
        std::fill_n(text_ + length_, count, c);
        length_ += count;
    }
    std::string str() const { return {text_, length_}; }

private:
    char text_[maxNumberTextLength];
    std::size_t length_ = 0;
};

std::string formatted(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return "error";
    }
    if (value == 0) {
        return "0";
    }
    // The clamp keeps the builder inside its buffer.
    separator = separator.substr(0, maxSeparatorLength);
    const Digits d = fifteenDigits(std::fabs(value));
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    TextBuilder out;
    if (value < 0) {
        out.put('-');
    }
    if (d.exponent < -4 || d.exponent >= 15) {
        out.put(digits[0]);
        if (digits.size() > 1) {
            out.put(separator);
            out.put(digits.substr(1));
        }
        out.put(d.exponent < 0 ? "E-" : "E+");
        char exponent[4];
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10) {
            out.put('0');
        }
        out.put(std::string_view(exponent, std::to_chars(exponent, exponent + 4, magnitude).ptr));
    } else if (d.exponent < 0) {
        out.put('0');
        out.put(separator);
        out.put(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.put(digits);
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= integerDigits) {
            out.put(digits);
            out.put(integerDigits - digits.size(), '0');
        } else {
            out.put(digits.substr(0, integerDigits));
            out.put(separator);
            out.put(digits.substr(integerDigits));
        }
    }
    return out.str();
}

} // namespace

std::string numberText(double value, const NumberLocale& locale) {
    return formatted(value, locale.decimalSeparator);
}

std::string wholeNumberText(std::int16_t value) {
    return std::to_string(value);
}

std::string spacedNumberText(double value) {
    std::string text = formatted(value, ".");
    return value < 0 ? text : " " + text;
}

} // namespace quenlor
