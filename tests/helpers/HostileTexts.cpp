/*
 * Holds one table of awkward inputs, built on first use and shared by reference, each with a name
 * that tells a failing test row from the rest. Lengths are reckoned from textBoxLimit, so the
 * texts follow when the limit changes.
 */
#include "tests/helpers/HostileTexts.h"

#include "tests/helpers/UserInput.h"

namespace quenlor::testing {

const QList<HostileText>& hostileTexts() {
    // Joined on as a QChar, because a text made from a plain C string would end at the NUL.
    const QChar nul(u'\0');
    // The tiny fraction fills the limit exactly: two characters for "0.", the limit less three in
    // zeros, and the final 1. In the row of control characters the literal is split before the 5,
    // since a hexadecimal escape takes in every hex digit that follows and would swallow it.
    static const QList<HostileText> texts{
        {"empty", ""},
        {"blanks only", "      "},
        {"blanks, tabs and line feeds only", " \t \n \t"},
        {"digits to the limit", QString(textBoxLimit, u'7')},
        {"letters to the limit", QString(textBoxLimit, u'ж')},
        {"digits beyond the limit", QString(textBoxLimit + 1000, u'5')},
        {"tiny fraction to the limit", "0." + QString(textBoxLimit - 3, u'0') + "1"},
        {"1e999999", "1e999999"},
        {"-1e400", "-1e400"},
        {"1e-400", "1e-400"},
        {"-1e-400", "-1e-400"},
        {"4.9e-324", "4.9e-324"},
        {"largest double", "1.7976931348623157e308"},
        {"just beyond the largest double", "1.8e308"},
        {"huge exponent digits", "1e" + QString(5000, u'9')},
        {"thousand leading zeros", QString(1000, u'0') + "1.5"},
        {"NUL first", nul + QStringLiteral("12")},
        {"NUL inside", QStringLiteral("12") + nul + QStringLiteral("3")},
        {"control characters", QStringLiteral("\x01\x1b\x7f"
                                              "5")},
        {"tab and line feed inside", "1\t2\n3"},
        {"carriage return inside", "1\r2"},
        {"right-to-left mark first", QStringLiteral("\u200F12")},
        {"right-to-left override inside", QStringLiteral("12\u202E34")},
        {"Hebrew around a number", QStringLiteral("\u05D0 5 \u05D1")},
        {"Arabic-Indic digits", QStringLiteral("\u0661\u0662")},
        {"combining mark inside", QStringLiteral("1\u03012")},
        {"combining mark first", QStringLiteral("\u03015")},
        {"emoji after a number", QStringLiteral("5\U0001F600")},
        {"emoji first", QStringLiteral("\U0001F6005")},
        {"lone high surrogate first", QChar(0xD800) + QStringLiteral("5")},
        {"lone low surrogate after a number", QStringLiteral("5") + QChar(0xDC00)},
        {"fullwidth digits", QStringLiteral("\uFF11\uFF12")},
        {"exponent letter without digits", "3e"},
        {"signs only", "--+-"},
        {"points only", "...."},
    };
    return texts;
}

} // namespace quenlor::testing
