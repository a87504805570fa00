#pragma once

#include "selfcheck/window/SelfCheckDialogs.h"

#include <QDialog>
#include <QPointer>

namespace quenlor {

// The real boxes: QInputDialog titled with the application's name, its prompt wrapped to the
// screen, and QMessageBox; each is put back on its screen when the screen changes under it.
class QtSelfCheckDialogs final : public SelfCheckDialogs {
public:
    QString askAnswer(QWidget* parent, const QString& prompt,
                      const QString& initialAnswer) override;
    void showMessage(QWidget* parent, const QString& text, const QString& title) override;
    void prepare() override;
    void closeOpenBox() override;

private:
    QPointer<QDialog> openBox_;
};

} // namespace quenlor
