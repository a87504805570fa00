#include "forms/NumberElision.h"

namespace quenlor {

QString elidedNumberText(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) {
        return text;
    }
    const qsizetype exponentAt = text.indexOf(QLatin1Char('E'));
    const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    const QString exponent = exponentAt < 0 ? QString() : text.mid(exponentAt);
    qsizetype integerEnd = mantissa.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digitsStart = integerEnd;
    while (integerEnd < mantissa.size() && mantissa[integerEnd].isDigit()) {
        ++integerEnd;
    }
    // Only digits after a separator can go: a whole number cut short would be a smaller one.
    if (integerEnd == digitsStart || integerEnd + 1 >= mantissa.size() ||
        mantissa[integerEnd].isDigit()) {
        return text;
    }
    for (qsizetype i = integerEnd + 1; i < mantissa.size(); ++i) {
        if (!mantissa[i].isDigit()) {
            return text;
        }
    }
    const QString ellipsis(QChar(0x2026));
    // Keeps as many fraction digits as fit; at the least the separator stays before the mark.
    for (qsizetype kept = mantissa.size() - 1; kept > integerEnd + 1; --kept) {
        const QString shortened = mantissa.left(kept) + ellipsis + exponent;
        if (fits(shortened)) {
            return shortened;
        }
    }
    return mantissa.left(integerEnd + 1) + ellipsis + exponent;
}

} // namespace quenlor
