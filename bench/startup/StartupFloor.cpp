// The floor of the start-up benchmark: the least a Qt widgets program does to put one window on
// screen.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Перевод единиц измерения"));
    label.show();
    return QApplication::exec();
}
