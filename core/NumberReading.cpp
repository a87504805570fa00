#include "core/Blanks.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>

namespace quenlor {
namespace {

// The plain ASCII spelling of a number that std::from_chars reads: mantissa digits with at most
// one ".", then optionally "e", "-" and exponent digits. Short spellings, the usual case, stay in
// a local buffer; a long paste moves to the heap.
class NumberSpelling {
public:
    void push(char c) {
        if (length_ < local_.size()) {
            local_[length_] = c;
        } else {
            if (length_ == local_.size()) {
                overflow_.assign(local_.data(), length_);
            }
            overflow_.push_back(c);
        }
        ++length_;
    }

    std::string_view view() const {
        return length_ <= local_.size() ? std::string_view(local_.data(), length_)
                                        : std::string_view(overflow_);
    }

private:
    std::array<char, 64> local_{};
    std::size_t length_ = 0;
    std::string overflow_;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The one-byte blanks leadingNumber drops and strictNumber trims; the no-break spaces count
// with them.
constexpr std::string_view droppedBlanks = " \t\n";
constexpr std::string_view trimmedBlanks = " ";

// The length of the character at the start of a non-empty text, as the readers step over it:
// the minus sign is one character of three bytes, anything else one byte.
std::size_t characterLength(std::string_view text) {
    return text.starts_with(minusSign) ? minusSign.size() : 1;
}

// The character at the start of a non-empty text, the minus sign spelled "-".
char characterAt(std::string_view text) {
    return text.starts_with(minusSign) ? '-' : text.front();
}

// Decimal exponent of the first significant digit, saturated far outside the double range, so
// that an out-of-range result can be told apart as an overflow or an underflow.
long long leadingDigitExponent(std::string_view spelling) {
    const std::size_t e = std::min(spelling.find('e'), spelling.size());
    const std::string_view mantissa = spelling.substr(0, e);
    long long exponent = 0;
    if (e < spelling.size()) {
        const bool negative = spelling[e + 1] == '-';
        for (char c : spelling.substr(e + (negative ? 2 : 1))) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return 0;
    }
    return exponent + (first < point ? static_cast<long long>(point - first) - 1
                                     : -static_cast<long long>(first - point));
}

// Reads an optional "+" or "-"; true for "-".
template <typename Cursor> bool readSign(Cursor& cursor) {
    if (cursor.atEnd() || (cursor.peek() != '+' && cursor.peek() != '-')) {
        return false;
    }
    const bool negative = cursor.peek() == '-';
    cursor.advance();
    return negative;
}

// Reads "[+-]digits" of an exponent whose letter is at the cursor; appends it, and moves past it,
// only when digits follow.
template <typename Cursor> void readExponent(Cursor& cursor, NumberSpelling& spelling) {
    Cursor probe = cursor;
    probe.advance();
    const bool negative = readSign(probe);
    if (probe.atEnd() || !isDigit(probe.peek())) {
        return;
    }
    spelling.push('e');
    if (negative) {
        spelling.push('-');
    }
    while (!probe.atEnd() && isDigit(probe.peek())) {
        spelling.push(probe.peek());
        probe.advance();
    }
    cursor = probe;
}

bool isExponentLetter(char c) {
    return c == 'e' || c == 'E';
}

// Walks a text as if every blank, tab, line feed and no-break space had been dropped from it.
class BlankSkippingCursor {
public:
    explicit BlankSkippingCursor(std::string_view text) : text_(text) { skipBlanks(); }
    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return characterAt(text_.substr(at_)); }
    void advance() {
        at_ += characterLength(text_.substr(at_));
        skipBlanks();
    }
    // Moves past `part` when it follows (blanks inside it dropped, as everywhere else).
    bool skipOver(std::string_view part) {
        BlankSkippingCursor probe = *this;
        for (char c : part) {
            if (probe.atEnd() || probe.peek() != c) {
                return false;
            }
            probe.advance();
        }
        *this = probe;
        return !part.empty();
    }

private:
    void skipBlanks() {
        while (const std::size_t length = blankLength(text_.substr(at_), droppedBlanks)) {
            at_ += length;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Walks a text byte by byte, the minus sign as one character, with multi-byte separators matched
// explicitly.
class PlainCursor {
public:
    explicit PlainCursor(std::string_view text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return characterAt(text_.substr(at_)); }
    void advance() { at_ += characterLength(text_.substr(at_)); }
    bool startsWith(std::string_view part) const {
        return !part.empty() && text_.substr(at_).starts_with(part);
    }
    bool digitAfter(std::string_view part) const {
        return at_ + part.size() < text_.size() && isDigit(text_[at_ + part.size()]);
    }
    void skip(std::string_view part) { at_ += part.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool hasDigit(std::string_view spelling) {
    return std::any_of(spelling.begin(), spelling.end(), isDigit);
}

// The nearest double to the spelling, with the sign applied; beyond the range of a double an
// infinity, below it a zero.
double valueOf(bool negative, std::string_view spelling) {
    double magnitude = 0;
    const auto result = std::from_chars(spelling.data(), spelling.data() + spelling.size(),
                                        magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        magnitude =
            leadingDigitExponent(spelling) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

double leadingNumber(std::string_view text, const NumberLocale& locale) {
    BlankSkippingCursor cursor(text);
    const bool negative = readSign(cursor);
    NumberSpelling spelling;
    bool seenPoint = false;
    bool seenDigit = false;
    while (!cursor.atEnd()) {
        if (isDigit(cursor.peek())) {
            seenDigit = true;
            spelling.push(cursor.peek());
            cursor.advance();
        } else if (!seenPoint &&
                   (cursor.skipOver(".") || cursor.skipOver(locale.decimalSeparator))) {
            // The first mark is the decimal point, whichever of the two it is; the locale's
            // separator is a second spelling of it.
            seenPoint = true;
            spelling.push('.');
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0;
    }
    if (!cursor.atEnd() && isExponentLetter(cursor.peek())) {
        readExponent(cursor, spelling);
    }
    return valueOf(negative, spelling.view());
}

std::optional<double> strictNumber(std::string_view text, const NumberLocale& locale) {
    PlainCursor cursor(withoutBlanksAround(text, trimmedBlanks));
    const std::string_view decimal = locale.decimalSeparator;
    const std::string_view group = locale.groupSeparator;

    const bool negative = readSign(cursor);
    NumberSpelling spelling;
    bool seenPoint = false;
    bool lastWasDigit = false;
    while (!cursor.atEnd()) {
        if (isDigit(cursor.peek())) {
            spelling.push(cursor.peek());
            cursor.advance();
            lastWasDigit = true;
        } else if (!seenPoint && cursor.startsWith(decimal)) {
            spelling.push('.');
            cursor.skip(decimal);
            seenPoint = true;
            lastWasDigit = false;
        } else if (!seenPoint && lastWasDigit && cursor.startsWith(group) &&
                   cursor.digitAfter(group)) {
            // A grouping character only between two digits of the integer part.
            cursor.skip(group);
        } else {
            break;
        }
    }
    if (!hasDigit(spelling.view())) {
        return std::nullopt;
    }
    if (!cursor.atEnd() && isExponentLetter(cursor.peek())) {
        const std::size_t before = spelling.view().size();
        readExponent(cursor, spelling);
        if (spelling.view().size() == before) {
            return std::nullopt;
        }
    }
    if (!cursor.atEnd()) {
        return std::nullopt;
    }
    return valueOf(negative, spelling.view());
}

} // namespace quenlor
