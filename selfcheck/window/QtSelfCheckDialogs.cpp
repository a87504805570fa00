#include "selfcheck/window/QtSelfCheckDialogs.h"

#include "forms/Announcement.h"
#include "forms/FormPalette.h"
#include "forms/FormStyle.h"
#include "forms/ScreenPlacement.h"
#include "forms/TextBoxMenu.h"

#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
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

// A box is a window of its own: it takes the forms' colours and face only when given them. The
// menus of its texts take them from the forms' menu look.
void giveFormsLook(QDialog& box) {
    box.setPalette(formPalette());
    box.setFont(formFont());
}

// A window manager draws a box's title in its title bar beside the box's icon and buttons, and
// cuts it when the box is narrower than all that. Qt leaves 50 pixels besides the title, in a
// face of its own choosing, which falls short under window managers that show four buttons (icon,
// minimise, maximise, close): the box is made wide enough for the title in the desktop's bold
// title face and five such buttons, each as wide as the bar is high.
void makeRoomForTitle(QMessageBox& box) {
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    const QFontMetrics metrics(face);
    constexpr int buttonsAndEnds = 5;
    constexpr int barPadding = 6;
    const int needed = metrics.horizontalAdvance(box.windowTitle()) +
                       buttonsAndEnds * (metrics.height() + barPadding);
    // The box takes its width from its text's; the text's box carries the minimum.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || box.layout() == nullptr) {
        return;
    }
    const QMargins margins = box.layout()->contentsMargins();
    label->setMinimumWidth(qMin(needed, widthAvailableTo(box.parentWidget())) - margins.left() -
                           margins.right());
}

} // namespace

QString QtSelfCheckDialogs::askAnswer(QWidget* parent, const QString& prompt,
                                      const QString& initialAnswer) {
    QInputDialog box(parent);
    giveFormsLook(box);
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
    // Its answer box's menu as the forms' text boxes have it.
    if (auto* answerBox = box.findChild<QLineEdit*>()) {
        new TextBoxMenu(answerBox);
    }
    keepBoxOnScreen(&box);
    // Screen readers read a box by its focused answer field, which one box closing and the next
    // opening at once can make them pass over: the question is said once the box is open.
    announce(&box, [prompt] { return prompt; });
    openBox_ = &box;
    const bool accepted = box.exec() == QDialog::Accepted;
    return accepted ? box.textValue() : QString();
}

void QtSelfCheckDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    giveFormsLook(box);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    makeRoomForTitle(box);
    keepBoxOnScreen(&box);
    openBox_ = &box;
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
    if (openBox_) {
        openBox_->reject();
    }
}

} // namespace quenlor
