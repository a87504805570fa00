// Qt's own texts in Russian in every locale: the text boxes' context menu and the standard buttons
// are Russian once the program has loaded Qt's translations, in ru_RU, en_US, de_DE and with no
// locale set, while numbers still follow the system's locale.

#include "app/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

bool hasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.toLatin1() != 0 && c.isLetter(); });
}

bool hasCyrillicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The items of a text box's own context menu, without their shortcuts.
QStringList textBoxMenuItems() {
    QLineEdit box;
    box.setText(QStringLiteral("2,5"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items << withoutMnemonic(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    return items;
}

QStringList buttonTexts() {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
    QStringList texts;
    for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel,
                                                   QDialogButtonBox::Yes, QDialogButtonBox::No}) {
        texts << withoutMnemonic(buttons.button(which)->text());
    }
    return texts;
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quenlor::loadQtTranslations(); }

    void qtTextsAreRussian() {
        const QStringList items = textBoxMenuItems();
        const QStringList buttons = buttonTexts();
        QCOMPARE(items.size(), 7);
        for (const QString& item : items) {
            QVERIFY2(hasCyrillicLetter(item) && !hasLatinLetter(item), qPrintable(item));
        }
        // Undo and Redo are worded differently by different Qt versions.
        QCOMPARE(items.mid(2),
                 (QStringList{"Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"}));
        QCOMPARE(buttons.mid(1), (QStringList{"Отмена", "Да", "Нет"}));
    }

    // The locale the test runs in, as the C library names it, and its decimal separator.
    void numbersFollowTheSystemsLocale() {
        const QString expected = qEnvironmentVariable("QUENLOR_EXPECTED_LOCALE");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(QLocale().name(), expected.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(QLocale().decimalPoint(), expected.section(QLatin1Char(' '), 1, 1));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
