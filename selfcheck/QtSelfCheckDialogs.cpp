#include "QtSelfCheckDialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace quenlor {

QString QtSelfCheckDialogs::askAnswer(QWidget* parent, const QString& prompt,
                                      const QString& initialAnswer) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent, QGuiApplication::applicationDisplayName(), prompt,
                              QLineEdit::Normal, initialAnswer, &accepted);
    return accepted ? answer : QString();
}

void QtSelfCheckDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quenlor
