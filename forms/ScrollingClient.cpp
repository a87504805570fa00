#include "forms/ScrollingClient.h"

#include "forms/ShownWithFocus.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace quenlor {

ScrollingClient::ScrollingClient(QMainWindow* window, QWidget* client)
    : QObject(window), window_(window), client_(client) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scroller_ && now && client_->isAncestorOf(now)) {
            showFocused(now);
        }
    });
}

// What the control wants in view with it, such as its caption or a list's results, is shown
// together with it where the view has room for them; the focused control itself always is.
void ScrollingClient::showFocused(QWidget* focused) {
    const QRect area = areaInView(focused, client_);
    const QPoint centre = area.center();
    scroller_->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 1, area.height() / 2 + 1);
    scroller_->ensureWidgetVisible(focused);
}

void ScrollingClient::fitInto(const QSize& room) {
    const QWidget* menu = window_->menuWidget();
    const QSize clientRoom(room.width(), room.height() - (menu ? menu->sizeHint().height() : 0));
    QSize wanted = client_->size();
    if (wanted.width() <= clientRoom.width() && wanted.height() <= clientRoom.height()) {
        unscroll();
    } else {
        scroll();
        // A scroll bar across one side takes room from the other; it is given back when there
        // is room for it.
        const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                        scroller_->verticalScrollBar());
        if (wanted.width() > clientRoom.width()) {
            wanted.rheight() += bar;
        }
        if (wanted.height() > clientRoom.height()) {
            wanted.rwidth() += bar;
        }
        scroller_->setFixedSize(wanted.boundedTo(clientRoom));
    }
    // The window takes its new fixed size now, before it is placed.
    window_->layout()->invalidate();
    window_->layout()->activate();
}

void ScrollingClient::scroll() {
    if (scroller_) {
        return;
    }
    auto* area = new QScrollArea;
    area->setObjectName(window_->objectName() + QStringLiteral("Scroller"));
    area->setFrameShape(QFrame::NoFrame);
    // The controls keep the keyboard order they have without it.
    area->setFocusPolicy(Qt::NoFocus);
    QWidget* focused = window_->focusWidget();
    window_->takeCentralWidget();
    area->setWidget(client_);
    scroller_ = area;
    window_->setCentralWidget(area);
    // Shown now, not once the event loop comes round, so that the window takes its size at once.
    area->show();
    if (focused) {
        focused->setFocus();
    }
}

void ScrollingClient::unscroll() {
    if (!scroller_) {
        return;
    }
    QWidget* focused = window_->focusWidget();
    scroller_->takeWidget();
    // The scroll area it leaves is deleted once the event loop comes round.
    window_->setCentralWidget(client_);
    client_->show();
    if (focused) {
        focused->setFocus();
    }
}

} // namespace quenlor
