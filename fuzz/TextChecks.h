#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quenlor::fuzz {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::size_t digitRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - at;
}

// What wholeNumberText writes: an optional "-" and digits without leading zeros, "0" unsigned.
inline bool isWholeNumberText(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digitRun(digits, 0) != digits.size()) {
        return false;
    }
    return digits == "0" ? !negative : digits[0] != '0';
}

// What numberText writes for a finite value: 15 significant digits at most, no trailing zero
// behind the separator, fixed form for decimal exponents -4 to 14 and "dE±XX" form outside.
inline bool isNumberTextForm(std::string_view text, std::string_view separator) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const bool negative = at == 1;
    const std::size_t integerDigits = digitRun(text, at);
    if (integerDigits == 0) {
        return false;
    }
    const std::string_view integer = text.substr(at, integerDigits);
    at += integerDigits;
    std::string_view fraction;
    if (text.substr(at).starts_with(separator)) {
        at += separator.size();
        fraction = text.substr(at, digitRun(text, at));
        if (fraction.empty() || fraction.back() == '0') {
            return false;
        }
        at += fraction.size();
    }
    if (at == text.size()) {
        if (integer == "0") {
            // The zero of either sign is "0"; below 1 the first digit stands at 10^-4 or above.
            const std::size_t zeros = fraction.find_first_not_of('0');
            return fraction.empty() ? !negative : zeros <= 3 && fraction.size() - zeros <= 15;
        }
        return integer[0] != '0' && integer.size() + fraction.size() <= 15;
    }
    if (integer.size() != 1 || integer[0] == '0' || fraction.size() > 14) {
        return false;
    }
    if (!text.substr(at).starts_with("E+") && !text.substr(at).starts_with("E-")) {
        return false;
    }
    const bool exponentNegative = text[at + 1] == '-';
    at += 2;
    const std::string_view exponent = text.substr(at);
    if (exponent.size() < 2 || exponent.size() > 3 || digitRun(exponent, 0) != exponent.size() ||
        (exponent.size() == 3 && exponent[0] == '0')) {
        return false;
    }
    const int magnitude = std::atoi(std::string(exponent).c_str());
    return exponentNegative ? magnitude > 4 && magnitude <= 324
                            : magnitude >= 15 && magnitude <= 308;
}

// Every result text of a conversion or angle operation.
inline bool isResultText(std::string_view text, std::string_view separator) {
    return text == "error" || isWholeNumberText(text) || isNumberTextForm(text, separator);
}

inline std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos;
         at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

// The no-break spaces that the readers take for blanks, and their printed minus sign.
inline constexpr std::string_view noBreakSpace = "\u00A0";
inline constexpr std::string_view narrowNoBreakSpace = "\u202F";
inline constexpr std::string_view printedMinus = "\u2212";

// The text as leadingNumber first makes it: blanks, tabs, line feeds and no-break spaces
// dropped, the printed minus sign spelled "-".
inline std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(printedMinus)) {
            out += '-';
            at += printedMinus.size();
        } else if (rest.starts_with(noBreakSpace) || rest.starts_with(narrowNoBreakSpace)) {
            at += rest.starts_with(noBreakSpace) ? noBreakSpace.size() : narrowNoBreakSpace.size();
        } else {
            const char c = text[at++];
            if (c != ' ' && c != '\t' && c != '\n') {
                out += c;
            }
        }
    }
    return out;
}

// The reader takes a minus sign or a no-break space only as it stands in the text, never one that
// dropped blanks join together from the bytes around them; such bytes, beyond ASCII, end a number.
// A '?' after the first byte keeps them apart when the text is read again.
inline std::string keptApart(std::string text) {
    for (const std::string_view joined : {printedMinus, noBreakSpace, narrowNoBreakSpace}) {
        for (std::size_t at = 0; (at = text.find(joined, at)) != std::string::npos; at += 2) {
            text.insert(at + 1, 1, '?');
        }
    }
    return text;
}

// A text that reads with "." alone as `text` reads with "." and the locale's decimal separator:
// the blanks dropped, then the separator spelled ".", and what the dropping joined kept apart.
// Every one may be rewritten, since the first mark of either spelling is the decimal point and any
// later one ends the number.
inline std::string pointSpelled(std::string_view text, std::string_view separator) {
    const std::string packed = withoutBlanks(text);
    return keptApart(separator.empty() || separator == "." ? packed
                                                           : replaced(packed, separator, "."));
}

// The value a result text shows; the process runs in the "C" locale, so strtod reads ".".
inline double shownValue(std::string_view text, std::string_view separator) {
    return std::strtod(replaced(text, separator, ".").c_str(), nullptr);
}

// The C library's writing of a finite value in numberText's form, apart from the negative zero.
inline std::string printfText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

// Equal as doubles and in the sign of a zero.
inline bool sameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace quenlor::fuzz
