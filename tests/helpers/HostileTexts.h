#pragma once

#include <QList>
#include <QString>

namespace quenlor::testing {

// A text a pupil might type or paste into any box, with a name for test rows.
struct HostileText {
    QString name;
    QString text;
};

// Empty and blank texts, pastes at and beyond a text box's limit, numbers beyond the range of a
// double, control, bidirectional and combining characters, emoji and lone surrogates.
const QList<HostileText>& hostileTexts();

} // namespace quenlor::testing
