/*
 * Sends typing, pasting and double clicks to a widget as the events a real keyboard and mouse
 * would cause.
 */
#include "tests/helpers/UserInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace quenlor::testing {

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the Basic Multilingual Plane comes from one key, as both surrogates.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString key = text.mid(i, length);
        // Steps over the second surrogate: a pair at 0 and 1 sets i to 1, and the loop goes on at
        // 2.
        i += length - 1;
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            // Characters outside printable ASCII have no key code here, so the event carries them
            // as its text.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, key, Qt::NoModifier);
        }
    }
}

void pasteText(QWidget* widget, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace quenlor::testing
