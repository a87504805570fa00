#include "tests/helpers/ResultTextForm.h"

#include "forms/SystemNumberLocale.h"

#include <QRegularExpression>

namespace quenlor::testing {
namespace {

constexpr int significantDigits = 15;
// numberText switches to the scientific form below 10^-4 and from 10^15.
constexpr int smallestFixedExponent = -4;
constexpr int largestFixedExponent = 14;
// The decimal exponents of the smallest subnormal and the largest double.
constexpr int smallestExponent = -324;
constexpr int largestExponent = 308;

bool withoutLeadingZero(const QString& digits) {
    return digits == QStringLiteral("0") || !digits.startsWith(u'0');
}

// The digits from the first one that is not 0.
qsizetype significantLength(const QString& digits) {
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0') {
        ++first;
    }
    return digits.size() - first;
}

} // namespace

QString windowDecimalSeparator() {
    return QString::fromStdString(systemNumberLocale().decimalSeparator);
}

bool hasResultTextForm(const QString& text) {
    if (text.isEmpty() || text == QStringLiteral("error") || text == QStringLiteral("0")) {
        return true;
    }
    static const QRegularExpression number(
        QStringLiteral("^-?([0-9]+)(?:%1([0-9]+))?(?:E([+-][0-9]{2,3}))?$")
            .arg(QRegularExpression::escape(windowDecimalSeparator())));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    const QString exponentText = match.captured(3);
    const qsizetype digits = significantLength(whole + fraction);
    if (!withoutLeadingZero(whole) || fraction.endsWith(u'0') || digits == 0 ||
        digits > significantDigits) {
        return false;
    }
    if (exponentText.isEmpty()) {
        // A zero integer part stands before at most three zeros behind the separator.
        const int exponent =
            whole == QStringLiteral("0")
                ? -static_cast<int>(fraction.size() - significantLength(fraction)) - 1
                : static_cast<int>(whole.size()) - 1;
        return exponent >= smallestFixedExponent && exponent <= largestFixedExponent;
    }
    const int exponent = exponentText.toInt();
    return whole.size() == 1 && whole != QStringLiteral("0") &&
           (exponent < smallestFixedExponent || exponent > largestFixedExponent) &&
           exponent >= smallestExponent && exponent <= largestExponent;
}

} // namespace quenlor::testing
