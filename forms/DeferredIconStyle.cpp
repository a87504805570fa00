#include "forms/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPointer>

namespace quenlor {
namespace {

// Stands for one standard icon of a style and asks the style for it on the first real use.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    // The icon's own calls take sizes in logical pixels at a given scale; each call is passed on
    // at scale 1 or, for a scaled pixmap, in logical pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Qt gives a scaled pixmap's size in logical pixels since 6.8, in device pixels before.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QSize logical = size;
#else
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
#endif
        return icon().pixmap(logical, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override {
        return new DeferredIconEngine(*this);
    }

private:
    QIcon icon() {
        if (!read_ && style_) {
            read_ = true;
            loaded_ = style_->standardIcon(which_);
        }
        return loaded_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon loaded_;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if ((icon == SP_DialogOkButton || icon == SP_DialogCancelButton) && !option) {
        QIcon& kept = icon == SP_DialogOkButton ? okIcon_ : cancelIcon_;
        if (kept.isNull()) {
            kept = QProxyStyle::standardIcon(icon, nullptr, widget);
        }
        return kept;
    }
    if (icon != SP_ToolBarHorizontalExtensionButton || option) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Asked for later without the widget: the base style then takes the direction from the
    // application, which is the same for all windows.
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
}

} // namespace quenlor
