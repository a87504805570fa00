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
#include <QWindow>
#include <algorithm>

namespace quenlor {
namespace {

// The frame the window manager gave the last window it framed: the best guess for the next
// window's frame before its own is known.
QMargins lastKnownFrame;

} // namespace

FormWindow::KeepAlive::KeepAlive(QWidget* inside)
    : window(dynamic_cast<FormWindow*>(inside ? inside->window() : nullptr)) {
    if (window)
        ++window->keptAlive;
}

FormWindow::KeepAlive::~KeepAlive() {
    if (window && --window->keptAlive == 0 && window->closed)
        window->deleteLater();
}

FormWindow::FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
                       const QColor& background)
    : clientArea(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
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
    // A number is one line: wrapped at its decimal separator it would read as two numbers.
    label->setWordWrap(false);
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
    // A line edit lays its empty text out once in the application's font before it takes the
    // window's. Lent the window's font meanwhile, it loads no other face: the application's is
    // left for the boxes and menus that show it, and the start window is on screen sooner.
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(font());
    auto* textBox = new QLineEdit(clientArea);
    QGuiApplication::setFont(applicationFont);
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
    if (!placed) {
        placed = true;
        placeOnScreen(hasWholeFrame() ? frameMargins() : lastKnownFrame);
        // The window manager frames the window only once it is mapped: from its first exposure
        // on, the frame is known.
        if (QWindow* handle = windowHandle())
            handle->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move))
        placeWithRealFrame();
    return QMainWindow::eventFilter(watched, event);
}

// Centred again with the real frame when it differs from the one assumed.
void FormWindow::placeWithRealFrame() {
    if (!hasWholeFrame())
        return;
    lastKnownFrame = frameMargins();
    if (lastKnownFrame != placedWithFrame)
        placeOnScreen(lastKnownFrame);
}

QMargins FormWindow::frameMargins() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

// While the window manager is still framing the window, the toolkit may see a frame that is not
// yet whole, with negative margins; a hidden window has none.
bool FormWindow::hasWholeFrame() const {
    const QMargins frame = frameMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

// Centred as a whole, frame included, on the available area of the screen the window opens
// on. A window larger than that area keeps its frame's top-left corner on it, so that its
// title and menu bar stay within reach.
void FormWindow::placeOnScreen(const QMargins& frame) {
    placedWithFrame = frame;
    const QScreen* onScreen = screen();
    if (!onScreen)
        return;
    const QRect available = onScreen->availableGeometry();
    const QSize frameSize = size().grownBy(frame);
    const QPoint centred =
        available.topLeft() + QPoint((available.width() - frameSize.width()) / 2,
                                     (available.height() - frameSize.height()) / 2);
    const QPoint frameTopLeft(std::max(centred.x(), available.left()),
                              std::max(centred.y(), available.top()));
    // The client's own place: it does not depend on what the toolkit knows of the frame yet.
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed = event->isAccepted();
    // Hidden now; destroyed once no handler of it is running a nested event loop any more.
    if (closed && keptAlive == 0)
        deleteLater();
}

} // namespace quenlor
