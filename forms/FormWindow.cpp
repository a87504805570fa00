#include "forms/FormWindow.h"

#include "forms/FixedTextFit.h"
#include "forms/FocusBeforeSelection.h"
#include "forms/FocusKeeper.h"
#include "forms/FormPalette.h"
#include "forms/FormStyle.h"
#include "forms/MenuLook.h"
#include "forms/PickList.h"
#include "forms/Picture.h"
#include "forms/PushButton.h"
#include "forms/ResultLabel.h"
#include "forms/ScreenPlacement.h"
#include "forms/ScrollingClient.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace quenlor {
namespace {

// Names a control and puts it in its box.
template <typename Control>
Control* namedInBox(Control* control, const char* name, const TwipsRect& place) {
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(toPixels(place));
    return control;
}

} // namespace

FormWindow::FormWindow(const FormRow& form) : clientArea_(new QWidget(this)) {
    const QString name = QString::fromUtf8(form.name);
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(form.caption));
    // The forms were laid out for the classic 8 pt dialog face; a larger desktop default would
    // push texts out of their boxes.
    setFont(formFont());
    // Fixed colours for the menu bar and every control, as for the background.
    setPalette(formPalette());
    giveEveryMenuTheFormsLook();
    reportTextBoxFocusFirst();

    clientArea_->setObjectName(name + QStringLiteral("Client"));
    clientArea_->setFixedSize(toPixels(form.clientSize));
    clientArea_->setAutoFillBackground(true);
    QPalette palette = clientArea_->palette();
    palette.setColor(QPalette::Window, form.background);
    clientArea_->setPalette(palette);
    setCentralWidget(clientArea_);
    // The window takes the size of its client area plus the menu bar, or on a screen too small
    // for that the room the screen has, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A window of fixed size offers no maximise, which would do nothing: its buttons are named
    // one by one, without the maximise button. On Windows it also has a dialog's thin frame,
    // with no resize border; other systems ignore that hint. (Openbox's usual button layout still
    // draws a disabled maximise button in its place whenever the minimise button stands between
    // it and the title; only dropping minimise too would remove it.)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    new FocusKeeper(this);
    auto* scrolling = new ScrollingClient(this, clientArea_);
    new ScreenPlacement(this, [scrolling](const QSize& room) { scrolling->fitInto(room); });
}

QMenu* FormWindow::addMenu(const MenuRow& row) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.title));
    menu->setObjectName(QString::fromUtf8(row.name));
    // Without a mnemonic in its title the menu bar is out of the keyboard's reach; F10 opens the
    // menu, as on the usual Linux desktops, and leaves the title as it is.
    auto* opener = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(opener, &QShortcut::activated, menu,
            [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    return menu;
}

QAction* FormWindow::addMenuItem(QMenu* menu, const MenuItemRow& row,
                                 const std::function<void()>& chosen) {
    QAction* action = menu->addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    if (chosen) {
        connect(action, &QAction::triggered, this, chosen);
    }
    return action;
}

QLabel* FormWindow::addLabel(const LabelRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.text), clientArea_);
    placeLabel(label, row.name, row.place);
    return label;
}

ResultLabel* FormWindow::addResultLabel(const ResultLabelRow& row, QLabel* caption) {
    auto* label = new ResultLabel(caption, clientArea_);
    placeLabel(label, row.name, row.place);
    // A number is one line: wrapped at its decimal separator it would read as two numbers.
    label->setWordWrap(false);
    return label;
}

void FormWindow::placeLabel(QLabel* label, const char* name, const TwipsRect& place) {
    // A few boxes reach past the window's edge; they keep their size, so that their texts wrap
    // as designed, and the window clips them when they are painted.
    namedInBox(label, name, place);
    // Texts are shown as written, runs of blanks included, and never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* FormWindow::addLabel(const LabelRow& row, const TextStyle& style) {
    QLabel* label = addLabel(row);
    label->setFont(style.font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.colour);
    label->setPalette(palette);
    label->setAlignment(style.alignment | Qt::AlignTop);
    return label;
}

QWidget* FormWindow::addLine(const LineRow& row, const QColor& colour) {
    auto* line = new QWidget(clientArea_);
    line->setObjectName(QString::fromUtf8(row.name));
    line->setGeometry(QRect(toPixels(row.from), toPixels(row.to)).normalized());
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

QLineEdit* FormWindow::addTextBox(const TextBoxRow& row) {
    return namedInBox(new QLineEdit(clientArea_), row.name, row.place);
}

PickList* FormWindow::addList(const ListRow& row) {
    PickList* list = namedInBox(new PickList(clientArea_), row.name, row.place);
    // As in the classic list box, an entry wider than the list is cut, not scrolled to.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* entry : row.entries) {
        list->addItem(QString::fromUtf8(entry));
    }
    return list;
}

QPushButton* FormWindow::addButton(const ButtonRow& row) {
    return namedInBox(new PushButton(QString::fromUtf8(row.caption), clientArea_), row.name,
                      row.place);
}

QWidget* FormWindow::addPicture(const PictureRow& row) {
    return namedInBox(new Picture(QString::fromUtf8(row.resource), clientArea_), row.name,
                      row.place);
}

void FormWindow::hold() {
    ++keptAlive_;
}

void FormWindow::release() {
    if (--keptAlive_ == 0 && closed_) {
        deleteLater();
    }
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        fitFixedTexts(clientArea_);
    }
    return QMainWindow::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed_ = event->isAccepted();
    // A closed window takes no more input: a key or a click still queued for it would otherwise
    // open a menu on it after the pupil closed it.
    if (closed_) {
        setEnabled(false);
    }
    // Hidden now; destroyed once no handler of it is running a nested event loop any more.
    if (closed_ && keptAlive_ == 0) {
        deleteLater();
    }
}

} // namespace quenlor
