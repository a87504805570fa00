#include "FormWindow.h"

#include "FocusKeeper.h"
#include "Fonts.h"
#include "PickList.h"
#include "Picture.h"
#include "PushButton.h"
#include "ResultLabel.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace quenlor {

FormWindow::FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
                       const QColor& background)
    : clientArea(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The forms were laid out for the classic 8 pt dialog face; a larger desktop default would
    // push texts out of their boxes.
    setFont(msSansSerif(8.25, false));

    clientArea->setObjectName(name + QStringLiteral("Client"));
    clientArea->setFixedSize(twipsSize(clientTwipsSize.width(), clientTwipsSize.height()));
    clientArea->setAutoFillBackground(true);
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, background);
    clientArea->setPalette(palette);
    setCentralWidget(clientArea);
    // The window takes the size of its client area plus the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FocusKeeper(this);
}

QMenu* FormWindow::addTopMenu(const QString& name, const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(name);
    // Without a mnemonic in its title the menu bar is out of the keyboard's reach; F10 opens the
    // menu, as on the usual Linux desktops, and leaves the title as it is.
    auto* opener = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(opener, &QShortcut::activated, menu,
            [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    return menu;
}

QAction* FormWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QLabel* FormWindow::addLabel(const QString& name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, clientArea);
    placeLabel(label, name, place);
    return label;
}

ResultLabel* FormWindow::addResultLabel(const QString& name, const QRect& place,
                                        const QLabel* caption) {
    auto* label = new ResultLabel(caption, clientArea);
    placeLabel(label, name, place);
    return label;
}

void FormWindow::placeLabel(QLabel* label, const QString& name, const QRect& place) {
    label->setObjectName(name);
    // A few boxes reach past the window's edge; they keep their size, so that their texts wrap
    // as designed, and the window clips them when they are painted.
    label->setGeometry(place);
    // Texts are shown as written, runs of blanks included, and never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* FormWindow::addLabel(const QString& name, const QRect& place, const QString& text,
                             const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    QLabel* label = addLabel(name, place, text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QWidget* FormWindow::addLine(const QString& name, QPoint fromTwips, QPoint toTwips,
                             const QColor& colour) {
    const QPoint from = twipsPoint(fromTwips.x(), fromTwips.y());
    const QPoint to = twipsPoint(toTwips.x(), toTwips.y());
    auto* line = new QWidget(clientArea);
    line->setObjectName(name);
    line->setGeometry(QRect(from, to).normalized());
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

QLineEdit* FormWindow::addTextBox(const QString& name, const QRect& place) {
    auto* textBox = new QLineEdit(clientArea);
    textBox->setObjectName(name);
    textBox->setGeometry(place);
    return textBox;
}

PickList* FormWindow::addList(const QString& name, const QRect& place, const QStringList& entries) {
    auto* list = new PickList(clientArea);
    list->setObjectName(name);
    list->setGeometry(place);
    // As in the classic list box, an entry wider than the list is cut, not scrolled to.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(entries);
    return list;
}

QPushButton* FormWindow::addButton(const QString& name, const QRect& place,
                                   const QString& caption) {
    auto* button = new PushButton(caption, clientArea);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

QWidget* FormWindow::addPicture(const QString& name, const QRect& place, const QString& resource) {
    auto* picture = new Picture(resource, clientArea);
    picture->setObjectName(name);
    picture->setGeometry(place);
    return picture;
}

void FormWindow::showEvent(QShowEvent* event) {
    if (!centred) {
        centred = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed = event->isAccepted();
}

} // namespace quenlor
