// A seeded random pupil drives the real windows through thousands of actions; after each one at
// most one of Form1, Form2 and Form4 is on screen (exactly one after a menu move), every result
// label holds a result text, and no window is in a state it may not be in. A failing run prints
// its seed: QUENLOR_RANDOM_USER_SEED=<seed> replays it.

#include "tests/helpers/RandomUser.h"

#include "tests/helpers/OffscreenWarnings.h"

#include <QTest>

using namespace quenlor::testing;

namespace {

constexpr int actionCount = 5000;
constexpr std::uint32_t defaultSeed = 20100104;

std::uint32_t seedFromEnvironment() {
    bool given = false;
    const uint seed = qEnvironmentVariable("QUENLOR_RANDOM_USER_SEED").toUInt(&given);
    return given ? seed : defaultSeed;
}

} // namespace

class RandomUserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }
    void thousandsOfActionsLeaveEveryWindowValid() {
        const std::uint32_t seed = seedFromEnvironment();
        // Printed first, so that a run that crashes can be replayed too.
        qInfo("random user seed %u; replay with QUENLOR_RANDOM_USER_SEED=%u", seed, seed);
        RandomUser user(seed);
        QStringList recent;
        for (int i = 1; i <= actionCount; ++i) {
            const RandomUser::Step step = user.act();
            recent << step.action;
            if (recent.size() > 6) {
                recent.removeFirst();
            }
            QVERIFY2(step.problems.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4\n"
                                               "replay with QUENLOR_RANDOM_USER_SEED=%1")
                                    .arg(seed)
                                    .arg(i)
                                    .arg(step.problems.join("; "), recent.join("\n  "))));
        }
        QStringList done;
        for (const auto& [kind, count] : user.actionCounts()) {
            done << QStringLiteral("%1 %2").arg(count).arg(kind);
        }
        qInfo("%s", qPrintable(done.join(", ")));
        // A run that never reached some kind of action would prove little about it.
        for (const QString& kind : RandomUser::actionKinds()) {
            QVERIFY2(user.actionCounts().contains(kind),
                     qPrintable(QStringLiteral("seed %1: no \"%2\"").arg(seed).arg(kind)));
        }
    }
};

QTEST_MAIN(RandomUserTest)
#include "RandomUserTest.moc"
