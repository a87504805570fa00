/*
 * Converts between typed text and doubles in both directions. The two readers collect what they
 * accept in a NumberParts, with "." as the point, and valueOf joins the parts again for
 * std::from_chars. They differ at the end of the number: leadingNumber ignores what follows it,
 * while strictNumber rejects the text. Writing goes through formatted, where fifteenDigits rounds
 * the magnitude and layOut chooses between fixed and scientific form.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quenlor {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number already split into its parts, all ASCII: mantissa digits with at most one ".", and
// the exponent digits (possibly empty).
struct NumberParts {
    // Kept apart from the digits and applied last in valueOf, so a zero from an underflow keeps
    // its sign.
    bool negative = false;
    std::string mantissa;
    bool exponentNegative = false;
    std::string exponent;
};

// Decimal exponent of the first significant digit, saturated far outside the double range, so
// that an out-of-range result can be told apart as an overflow or an underflow.
long long leadingDigitExponent(const NumberParts& parts) {
    constexpr long long limit = 1'000'000;
    long long exponent = 0;
    for (char c : parts.exponent) {
        // Cutting back at each digit keeps an exponent of any length from overflowing: from the
        // limit, one more digit reaches at most 10,000,009 before min applies.
        exponent = std::min(exponent * 10 + (c - '0'), limit);
    }
    if (parts.exponentNegative) {
        exponent = -exponent;
    }
    const std::size_t point = std::min(parts.mantissa.find('.'), parts.mantissa.size());
    const std::size_t first = parts.mantissa.find_first_of("123456789");
    // Places before the point count up from 0 and places after it down from -1: "120" has its
    // first digit at 2, "0.05" at -2.
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : -static_cast<long long>(first - point);
    return exponent + position;
}

// The nearest double to the parts; beyond the range of a double an infinity, below it a zero,
// each with the number's sign.
double valueOf(const NumberParts& parts) {
    std::string text = parts.mantissa;
    if (!parts.exponent.empty()) {
        text += parts.exponentNegative ? "e-" : "e";
        text += parts.exponent;
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::general);
    (void)end;
    // The range error does not tell which end of the range was passed, so the leading exponent
    // decides: "1e400" has 400 and becomes infinity, "1e-400" has -400 and becomes 0.
    if (error == std::errc::result_out_of_range) {
        magnitude = leadingDigitExponent(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return parts.negative ? -magnitude : magnitude;
}

// Reads the optional exponent at `at`: (E|e)[+-]digits. Advances `at` only when digits follow.
void readExponent(std::string_view text, std::size_t& at, NumberParts& parts) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) {
        return;
    }
    // The scan moves a copy of the position, so "5e" or "5e+" leaves both at and parts untouched.
    // strictNumber compares positions to notice this, while leadingNumber just keeps the 5.
    std::size_t next = at + 1;
    bool negative = false;
    if (next < text.size() && (text[next] == '+' || text[next] == '-')) {
        negative = text[next] == '-';
        ++next;
    }
    const std::size_t digitsStart = next;
    while (next < text.size() && isDigit(text[next])) {
        ++next;
    }
    if (next == digitsStart) {
        return;
    }
    parts.exponentNegative = negative;
    parts.exponent.assign(text.substr(digitsStart, next - digitsStart));
    at = next;
}

bool hasDigit(const std::string& mantissa) {
    return std::any_of(mantissa.begin(), mantissa.end(), isDigit);
}

// The shortest decomposition of |value| into 15 significant digits: the kept digits without
// trailing zeros, and the decimal exponent of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits fifteenDigits(double magnitude) {
    // "d.dddddddddddddde±XX": one digit, fourteen more, and the exponent after rounding.
    char buffer[32];
    // Precision 14 counts the digits after the point, which makes 15 significant digits with the
    // one before it.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Digits out;
    out.digits.reserve(15);
    out.digits += text[0];
    // Index 1 holds the point, so the further digits start at 2. For 0.5 the text is
    // "5.00000000000000e-01", which leaves the digits "5" and the exponent -1.
    out.digits.append(text.substr(2, e - 2));
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    // std::from_chars accepts a minus sign but no plus sign, so a "+" has to be stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    out.exponent);
    return out;
}

std::string layOut(const Digits& d, std::string_view separator) {
    const int kept = static_cast<int>(d.digits.size());
    std::string out;
    // At exponent 14 the 15 digits just fill the integer part; from 15 on, fixed form would need
    // zeros that stand for unknown digits.
    if (d.exponent < -4 || d.exponent >= 15) {
        out += d.digits[0];
        if (kept > 1) {
            out += separator;
            out.append(d.digits, 1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(d.exponent);
        // The exponent has at least two digits: digits "25" with exponent -5 give "2.5E-05".
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        out += '0';
        out += separator;
        // The first digit's own place is not a zero, hence the - 1: digits "25" with exponent -3
        // give "0.0025".
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else {
        const int integerDigits = d.exponent + 1;
        // Trailing zeros were dropped earlier, so an integer part may need them back: digits "12"
        // with exponent 3 give "1200". Digits "1234" with exponent 1 take the other branch and
        // give "12.34".
        if (kept <= integerDigits) {
            out = d.digits;
            out.append(static_cast<std::size_t>(integerDigits - kept), '0');
        } else {
            out.assign(d.digits, 0, static_cast<std::size_t>(integerDigits));
            out += separator;
            out.append(d.digits, static_cast<std::size_t>(integerDigits));
        }
    }
    return out;
}

std::string formatted(double value, std::string_view separator) {
    // Must come before fifteenDigits, which expects an "e" in the text and would find none for an
    // infinity or a NaN.
    if (!std::isfinite(value)) {
        return "error";
    }
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0) {
        return "0";
    }
    std::string text = layOut(fifteenDigits(std::fabs(value)), separator);
    return value < 0 ? "-" + text : text;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

double leadingNumber(std::string_view text) {
    // Blanks are removed before parsing, so they vanish inside the number too: "1 2 .5" reads as
    // 12.5.
    std::string packed;
    packed.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            packed += c;
        }
    }
    const std::string_view rest(packed);

    NumberParts parts;
    std::size_t at = 0;
    if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) {
        parts.negative = rest[at] == '-';
        ++at;
    }
    bool seenPoint = false;
    // A second point ends the run, so "1.2.3" reads as 1.2.
    while (at < rest.size() && (isDigit(rest[at]) || (rest[at] == '.' && !seenPoint))) {
        seenPoint = seenPoint || rest[at] == '.';
        parts.mantissa += rest[at];
        ++at;
    }
    // A sign or a point alone gets this far without a digit and counts as no number.
    if (!hasDigit(parts.mantissa)) {
        return 0;
    }
    readExponent(rest, at, parts);
    return valueOf(parts);
}

std::optional<double> strictNumber(std::string_view text, const NumberLocale& locale) {
    const std::string_view rest = trimBlanks(text);
    const std::string_view decimal = locale.decimalSeparator;
    const std::string_view group = locale.groupSeparator;

    NumberParts parts;
    std::size_t at = 0;
    if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) {
        parts.negative = rest[at] == '-';
        ++at;
    }
    bool seenPoint = false;
    // The decimal separator is tried before the grouping character. The distance between groups is
    // not checked, so "1,2,34.5" in pointLocale reads as 1234.5; after the point a grouping
    // character stops the loop, so "1.5,0" gives nullopt.
    while (at < rest.size()) {
        if (isDigit(rest[at])) {
            parts.mantissa += rest[at++];
        } else if (!seenPoint && !decimal.empty() && rest.substr(at).starts_with(decimal)) {
            seenPoint = true;
            // The locale's separator may take several bytes but is stored as ".", the one mark
            // std::from_chars reads.
            parts.mantissa += '.';
            at += decimal.size();
        } else if (!seenPoint && !group.empty() && rest.substr(at).starts_with(group) &&
                   !parts.mantissa.empty() && isDigit(parts.mantissa.back()) &&
                   at + group.size() < rest.size() && isDigit(rest[at + group.size()])) {
            // A grouping character only between two digits of the integer part.
            at += group.size();
        } else {
            break;
        }
    }
    if (!hasDigit(parts.mantissa)) {
        return std::nullopt;
    }
    if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
        const std::size_t before = at;
        readExponent(rest, at, parts);
        if (at == before) {
            return std::nullopt;
        }
    }
    if (at != rest.size()) {
        return std::nullopt;
    }
    return valueOf(parts);
}

std::string numberText(double value, const NumberLocale& locale) {
    return formatted(value, locale.decimalSeparator);
}

std::string wholeNumberText(std::int16_t value) {
    return std::to_string(value);
}

std::string spacedNumberText(double value) {
    // A negative text already starts with "-", so the blank fills the sign's place for the others,
    // zero included: " 0".
    std::string text = formatted(value, ".");
    return value < 0 ? text : " " + text;
}

} // namespace quenlor
