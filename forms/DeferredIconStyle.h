#pragma once

#include <QProxyStyle>

namespace quenlor {

// Its base style (Fusion, which the program sets on every desktop, so that the windows look the
// same everywhere), except that the icon of a menu bar's extension button is read only
// when first drawn, and the OK and Cancel icons of dialog buttons are read once. Every menu bar
// builds that button, shown only when its menus do not fit; reading its icon at once has Qt's
// image reader load every image format plugin at start-up. Every box builds its buttons afresh,
// and the base style reads their icons' files again for each.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QIcon okIcon_, cancelIcon_;
};

} // namespace quenlor
