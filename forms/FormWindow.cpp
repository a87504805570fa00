#include "forms/FormWindow.h"

#include "forms/FocusKeeper.h"
#include "forms/FormPalette.h"
#include "forms/FormStyle.h"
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
Control* namedInBox(Control* control, const QString& name, const TwipsRect& place) {
    control->setObjectName(name);
    control->setGeometry(toPixels(place));
    return control;
}

} // namespace

FormWindow::FormWindow(const QString& name, const QString& caption, TwipsSize clientSize,
                       const QColor& background)
    : clientArea(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    // The forms were laid out for the classic 8 pt dialog face; a larger desktop default would
    // push texts out of their boxes.
    setFont(formFont());
    // Fixed colours for the menu bar and every control, as for the background.
    setPalette(formPalette());

    clientArea->setObjectName(name + QStringLiteral("Client"));
    clientArea->setFixedSize(toPixels(clientSize));
    clientArea->setAutoFillBackground(true);
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, background);
    clientArea->setPalette(palette);
    setCentralWidget(clientArea);
    // The window takes the size of its client area plus the menu bar, or on a screen too small
    // for that the room the screen has, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // On Windows a window of fixed size has a dialog's thin frame, with no resize border and no
    // maximise button; other systems ignore the hint.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    new FocusKeeper(this);
    auto* scrolling = new ScrollingClient(this, clientArea);
    new ScreenPlacement(this, [scrolling](const QSize& room) { scrolling->fitInto(room); });
}

void FormWindow::addMenu(const FormMenu& rows) {
    if (rows.items.empty())
        qFatal("%s: menu %s has no items", qPrintable(objectName()), qPrintable(rows.name));
    QMenu* menu = menuBar()->addMenu(rows.title);
    menu->setObjectName(rows.name);
    // A menu opens as a window of its own and would not take the form's colours by itself.
    menu->setPalette(palette());
    // Without a mnemonic in its title the menu bar is out of the keyboard's reach; F10 opens the
    // menu, as on the usual Linux desktops, and leaves the title as it is.
    auto* opener = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(opener, &QShortcut::activated, menu,
            [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    for (const MenuItem& item : rows.items) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(item.name);
        if (item.chosen)
            connect(action, &QAction::triggered, this, item.chosen);
    }
}

QLabel* FormWindow::addLabel(const TextRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.text), clientArea);
    placeLabel(label, QString::fromLatin1(row.name), row.place);
    return label;
}

ResultLabel* FormWindow::addResultLabel(const QString& name, const TwipsRect& place,
                                        const QLabel* caption) {
    auto* label = new ResultLabel(caption, clientArea);
    placeLabel(label, name, place);
    // A number is one line: wrapped at its decimal separator it would read as two numbers.
    label->setWordWrap(false);
    return label;
}

void FormWindow::placeLabel(QLabel* label, const QString& name, const TwipsRect& place) {
    // A few boxes reach past the window's edge; they keep their size, so that their texts wrap
    // as designed, and the window clips them when they are painted.
    namedInBox(label, name, place);
    // Texts are shown as written, runs of blanks included, and never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* FormWindow::addLabel(const TextRow& row, const TextStyle& style) {
    QLabel* label = addLabel(row);
    label->setFont(style.font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.colour);
    label->setPalette(palette);
    label->setAlignment(style.alignment | Qt::AlignTop);
    return label;
}

QWidget* FormWindow::addLine(const LineRow& row, const QColor& colour) {
    auto* line = new QWidget(clientArea);
    line->setObjectName(QString::fromLatin1(row.name));
    line->setGeometry(QRect(toPixels(row.from), toPixels(row.to)).normalized());
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

QLineEdit* FormWindow::addTextBox(const QString& name, const TwipsRect& place) {
    return namedInBox(new QLineEdit(clientArea), name, place);
}

PickList* FormWindow::addList(const QString& name, const TwipsRect& place,
                              const QStringList& entries) {
    PickList* list = namedInBox(new PickList(clientArea), name, place);
    // As in the classic list box, an entry wider than the list is cut, not scrolled to.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(entries);
    return list;
}

QPushButton* FormWindow::addButton(const QString& name, const TwipsRect& place,
                                   const QString& caption) {
    return namedInBox(new PushButton(caption, clientArea), name, place);
}

QWidget* FormWindow::addPicture(const QString& name, const TwipsRect& place,
                                const QString& resource) {
    return namedInBox(new Picture(resource, clientArea), name, place);
}

void FormWindow::hold() {
    ++keptAlive;
}

void FormWindow::release() {
    if (--keptAlive == 0 && closed)
        deleteLater();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed = event->isAccepted();
    // Hidden now; destroyed once no handler of it is running a nested event loop any more.
    if (closed && keptAlive == 0)
        deleteLater();
}

} // namespace quenlor
