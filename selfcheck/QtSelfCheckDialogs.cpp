#include "selfcheck/QtSelfCheckDialogs.h"

#include "forms/Announcement.h"
#include "forms/FormPalette.h"
#include "forms/ScreenPlacement.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace quenlor {
namespace {

// What a box may take of the screen's width, with room left for the window manager's frame.
int widthAvailableTo(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
    constexpr int frameAllowance = 32;
    return screen ? screen->availableGeometry().width() - frameAllowance : QWIDGETSIZE_MAX;
}

} // namespace

QString QtSelfCheckDialogs::askAnswer(QWidget* parent, const QString& prompt,
                                      const QString& initialAnswer) {
    QInputDialog box(parent);
    // A box is a window of its own: it takes the forms' colours only when given them.
    box.setPalette(formPalette());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setLabelText(prompt);
    box.setTextValue(initialAnswer);
    // Qt's own button texts are English unless its translations are installed and loaded.
    box.setOkButtonText(QStringLiteral("ОК"));
    box.setCancelButtonText(QStringLiteral("Отмена"));
    // A long question wraps instead of pushing the box and its buttons off a small screen. The
    // box's layout sets the box's own maximum from its controls', so the label carries the limit.
    if (auto* label = box.findChild<QLabel*>()) {
        label->setWordWrap(true);
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        label->setMaximumWidth(widthAvailableTo(parent) - margins.left() - margins.right());
    }
    keepBoxOnScreen(&box);
    // Screen readers read a box by its focused answer field, which one box closing and the next
    // opening at once can make them pass over: the question is said once the box is open.
    announce(&box, [prompt] { return prompt; });
    openBox = &box;
    const bool accepted = box.exec() == QDialog::Accepted;
    return accepted ? box.textValue() : QString();
}

void QtSelfCheckDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setPalette(formPalette());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    keepBoxOnScreen(&box);
    openBox = &box;
    box.exec();
}

void QtSelfCheckDialogs::prepare() {
    // The boxes' buttons carry the style's OK and Cancel icons. The first look-up of a themed icon
    // reads the icon theme, most of the first box's time; the icons are kept after it.
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
        QApplication::style()->standardIcon(icon);
    }
}

void QtSelfCheckDialogs::closeOpenBox() {
    if (openBox) {
        openBox->reject();
    }
}

} // namespace quenlor
