/*
 * Measures how well a window's texts stand out by drawing the window with and without each one.
 * shownTexts collects the visible texts as ShownText entries, which hold an area and two functions
 * that blank and restore the text. textContrasts then grabs, blanks, grabs again and restores, one
 * text at a time, and strongestPixel compares the two images inside the area. The functions keep
 * plain pointers to controls, items and actions, so these must survive until the measuring is
 * done.
 */
#include "tests/helpers/TextContrast.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <functional>

namespace quenlor::testing {
namespace {

// Turns the sRGB channels into linear light and weights them; the weights add up to 1, so black
// gives 0 and white 1. A grey with its channels at 0.5 gives about 0.214, and so a ratio of 1.05 /
// 0.264, about 4, against white.
double relativeLuminance(QColor colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Where a text is drawn in the window (in the window's logical pixels), how to take it away and
// how to put it back.
struct ShownText {
    QString name;
    QRect area;
    std::function<void()> takeAway;
    std::function<void()> putBack;
};

template <typename Control> QRect areaOf(const Control* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// A box's controls have no names of their own; their texts tell them apart.
QString nameOf(const QWidget* control, const QString& text) {
    return control->objectName().isEmpty()
               ? QLatin1String(control->metaObject()->className()) + QLatin1Char('/') + text
               : control->objectName();
}

// The text is copied before anything is blanked, since putBack could not read it from the control
// afterwards.
template <typename Control> ShownText textOf(Control* control, const QWidget* window) {
    const QString text = control->text();
    return {nameOf(control, text), areaOf(control, window), [control] { control->setText({}); },
            [control, text] { control->setText(text); }};
}

void addListEntries(QListWidget* list, const QWidget* window, QList<ShownText>& texts) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // An entry cut by the list's edge has the colours of the entries above it.
        const QRect shown = list->visualItemRect(item);
        // The viewport clips what it draws, so an entry scrolled out of it, wholly or in part, is
        // left out.
        if (!list->viewport()->rect().contains(shown)) {
            continue;
        }
        const QString text = item->text();
        texts.append({list->objectName() + QLatin1Char('/') + text,
                      QRect(list->viewport()->mapTo(window, shown.topLeft()), shown.size()),
                      [item] { item->setText({}); }, [item, text] { item->setText(text); }});
    }
}

// The menu bar's titles and a menu's items; a menu keeps its width while an item is blank.
template <typename Menu>
void addActions(Menu* menu, const QWidget* window, QList<ShownText>& texts) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const QString text = action->text();
        const QSize size = menu->size();
        texts.append({menu->objectName() + QLatin1Char('/') + text,
                      QRect(menu->mapTo(window, menu->actionGeometry(action).topLeft()),
                            menu->actionGeometry(action).size()),
                      [menu, action, size] {
                          // A menu sizes itself to its items, and a blank title would move the
                          // others; holding the present size keeps both grabs comparable.
                          menu->setFixedSize(size);
                          action->setText({});
                      },
                      [menu, action, text] {
                          action->setText(text);
                          // setFixedSize set both the least and the largest size, so both go back
                          // to Qt's defaults to let the menu size itself again.
                          menu->setMinimumSize(0, 0);
                          menu->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                      }});
    }
}

QList<ShownText> shownTexts(QWidget* window) {
    QList<ShownText> texts;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    // findChildren does not return the window itself, which matters when the window passed in is
    // an open menu.
    controls.prepend(window);
    for (QWidget* control : controls) {
        // A child that is a window of its own, such as an opened menu, is not drawn in this
        // window's grab; it is measured by passing it in itself.
        if (!control->isVisible() || (control != window && control->isWindow())) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            texts.append(textOf(label, window));
        } else if (auto* box = qobject_cast<QLineEdit*>(control); box && !box->text().isEmpty()) {
            texts.append(textOf(box, window));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control);
                   button && !button->text().isEmpty()) {
            texts.append(textOf(button, window));
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            addListEntries(list, window, texts);
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            addActions(bar, window, texts);
        } else if (auto* menu = qobject_cast<QMenu*>(control)) {
            addActions(menu, window, texts);
        }
    }
    return texts;
}

double strongestPixel(const QImage& withText, const QImage& without, const QRect& area) {
    double strongest = 1;
    // Clipping to both images keeps the pixel reads in range, and differences outside the text's
    // own area do not count.
    const QRect inside = area & withText.rect() & without.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (withText.pixel(x, y) != without.pixel(x, y)) {
                strongest = std::max(
                    strongest, contrastRatio(withText.pixelColor(x, y), without.pixelColor(x, y)));
            }
        }
    }
    return strongest;
}

} // namespace

double contrastRatio(QColor first, QColor second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 keeps the divisor above 0 for black: white on black gives 1.05 / 0.05 = 21. Taking
    // the larger luminance on top makes the order of the colours irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QList<TextContrast> textContrasts(QWidget* window) {
    QList<TextContrast> contrasts;
    for (const ShownText& text : shownTexts(window)) {
        // At scale 1 a logical pixel is one pixel of the grab.
        const QImage withText = window->grab().toImage();
        text.takeAway();
        const QImage without = window->grab().toImage();
        // Restored before the next text's first grab, so that two images differ by one text only.
        text.putBack();
        contrasts.append({text.name, strongestPixel(withText, without, text.area)});
    }
    return contrasts;
}

} // namespace quenlor::testing
