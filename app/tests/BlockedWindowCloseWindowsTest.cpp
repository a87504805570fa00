// A close request for a window behind a modal box brings the box forward, as on Windows, and
// leaves the window open; every other request and message goes on to Qt.

#include "app/BlockedWindowClose.h"
#include "app/tests/NativeMessages.h"
#include "tests/helpers/WindowSystemWait.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Which window the message is addressed to: the box's parent, a top-level window unrelated to the
// box, or the box.
enum class Target { Behind, Other, Box };

} // namespace

// Lets the enum travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Qt::WindowModality)

class BlockedWindowCloseWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Once for all rows, since the installed filter stays for the life of the program.
    void initTestCase() { closeBlockedWindowsOnRequest(); }

    void decidesEachMessage_data() {
        QTest::addColumn<Qt::WindowModality>("modality"); // NonModal: no box open
        QTest::addColumn<Target>("target");
        QTest::addColumn<uint>("message");
        QTest::addColumn<qulonglong>("wParam");
        // What the filter is expected to return: true when it keeps the message from Qt.
        QTest::addColumn<bool>("taken");
        const auto close = static_cast<uint>(WM_CLOSE);
        const auto command = static_cast<uint>(WM_SYSCOMMAND);
        QTest::newRow("close, no box") << Qt::NonModal << Target::Behind << close << 0ULL << false;
        QTest::newRow("close behind a box")
            << Qt::ApplicationModal << Target::Behind << close << 0ULL << true;
        QTest::newRow("close of another window, application-modal box")
            << Qt::ApplicationModal << Target::Other << close << 0ULL << true;
        QTest::newRow("close button behind a box")
            << Qt::ApplicationModal << Target::Behind << command << qulonglong{SC_CLOSE} << true;
        // The system sets the low four bits of a system command for its own use.
        QTest::newRow("close button with the system's bits")
            << Qt::ApplicationModal << Target::Behind << command << qulonglong{SC_CLOSE | 0x2}
            << true;
        // Masked with 0xFFF0, SC_MINIMIZE stays 0xF020 and so differs from SC_CLOSE, 0xF060.
        QTest::newRow("minimise behind a box") << Qt::ApplicationModal << Target::Behind << command
                                               << qulonglong{SC_MINIMIZE} << false;
        QTest::newRow("paint behind a box") << Qt::ApplicationModal << Target::Behind
                                            << static_cast<uint>(WM_PAINT) << 0ULL << false;
        // The walk up from the window meets the box at its first step, so it does not count as
        // blocked.
        QTest::newRow("close of the box itself")
            << Qt::ApplicationModal << Target::Box << close << 0ULL << false;
        QTest::newRow("close of the parent of a window-modal box")
            << Qt::WindowModal << Target::Behind << close << 0ULL << true;
        // Has no parent link to the box, which is what a window-modal box goes by.
        QTest::newRow("close of a window a window-modal box leaves free")
            << Qt::WindowModal << Target::Other << close << 0ULL << false;
    }
    void decidesEachMessage() {
        QFETCH(Qt::WindowModality, modality);
        QFETCH(Target, target);
        QFETCH(uint, message);
        QFETCH(qulonglong, wParam);
        QFETCH(bool, taken);

        QWidget behind;
        behind.setWindowTitle(QStringLiteral("behind"));
        behind.resize(200, 100);
        behind.show();
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.resize(200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind, windowSystemWaitMilliseconds));
        QVERIFY(QTest::qWaitForWindowExposed(&other, windowSystemWaitMilliseconds));

        // The target is picked at the call, because the box has a window handle only once it is
        // shown.
        const auto send = [&](QWindow* box) {
            const QWindow* window = target == Target::Box     ? box
                                    : target == Target::Other ? other.windowHandle()
                                                              : behind.windowHandle();
            return filtered(window, message, static_cast<WPARAM>(wParam));
        };
        if (modality == Qt::NonModal) {
            // A null box is fine here: the row without a box targets the window behind.
            QCOMPARE(send(nullptr), taken);
            QVERIFY(behind.isVisible());
            return;
        }
        bool sent = false;
        // Starts as the wrong answer, so that a message never sent cannot pass for the expected
        // result.
        bool result = !taken;
        // exec() deletes the box when it returns, because of WA_DeleteOnClose; the guarded pointer
        // then turns null.
        QPointer<QDialog> box = new QDialog(&behind);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(modality);
        // exec() blocks in its own event loop, so the message has to be sent from a timer that
        // fires inside it.
        QTimer::singleShot(0, box, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(box, windowSystemWaitMilliseconds));
            result = send(box->windowHandle());
            sent = true;
            QVERIFY(box && box->isVisible());
            box->reject();
        });
        // A failed QVERIFY in the lambda above leaves only the lambda, with the box still open;
        // this closes it so that exec() returns.
        QTimer::singleShot(5000, box, &QDialog::reject);
        box->exec();
        // Fails the row when the lambda gave up before sending.
        QVERIFY(sent);
        QCOMPARE(result, taken);
        // Holds for rows not taken too: the message is only shown to the filters, never delivered
        // to the window.
        QVERIFY(behind.isVisible());
        QVERIFY(other.isVisible());
    }
};

// Makes the application object before initTestCase runs, as installing the filter needs it.
QTEST_MAIN(BlockedWindowCloseWindowsTest)
#include "BlockedWindowCloseWindowsTest.moc"
