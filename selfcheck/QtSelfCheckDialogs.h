#pragma once

#include "SelfCheckDialogs.h"

namespace quenlor {

// The real boxes: QInputDialog titled with the application's name, and QMessageBox.
class QtSelfCheckDialogs final : public SelfCheckDialogs {
public:
    QString askAnswer(QWidget* parent, const QString& prompt,
                      const QString& initialAnswer) override;
    void showMessage(QWidget* parent, const QString& text, const QString& title) override;
};

} // namespace quenlor
