#include "FormWindow.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace quenlor {

FormWindow::FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
                       const QColor& background)
    : clientArea(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    clientArea->setObjectName(name + QStringLiteral("Client"));
    clientArea->setFixedSize(twipsSize(clientTwipsSize.width(), clientTwipsSize.height()));
    clientArea->setAutoFillBackground(true);
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, background);
    clientArea->setPalette(palette);
    setCentralWidget(clientArea);
    // The window takes the size of its client area plus the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QMenu* FormWindow::addTopMenu(const QString& name, const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

QAction* FormWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QLabel* FormWindow::addLabel(const QString& name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, clientArea);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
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

} // namespace quenlor
