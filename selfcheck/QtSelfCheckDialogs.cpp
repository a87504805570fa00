#include "selfcheck/QtSelfCheckDialogs.h"

#include "forms/ScreenPlacement.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace quenlor {
namespace {

// What a box may take of the screen's width, with room left for the window manager's frame.
int widthAvailableTo(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    constexpr int frameAllowance = 32;
    return screen ? screen->availableGeometry().width() - frameAllowance : QWIDGETSIZE_MAX;
}

} // namespace

QString QtSelfCheckDialogs::askAnswer(QWidget* parent, const QString& prompt,
                                      const QString& initialAnswer) {
    QInputDialog box(parent);
    box.setWindowTitle(QGuiApplication::applicationDisplayName());
    box.setLabelText(prompt);
    box.setTextValue(initialAnswer);
    // A long question wraps instead of pushing the box and its buttons off a small screen.
    if (auto* label = box.findChild<QLabel*>())
        label->setWordWrap(true);
    box.setMaximumWidth(widthAvailableTo(parent));
    keepBoxOnScreen(&box);
    openBox = &box;
    const bool accepted = box.exec() == QDialog::Accepted;
    return accepted ? box.textValue() : QString();
}

void QtSelfCheckDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    keepBoxOnScreen(&box);
    openBox = &box;
    box.exec();
}

void QtSelfCheckDialogs::closeOpenBox() {
    if (openBox)
        openBox->reject();
}

} // namespace quenlor
