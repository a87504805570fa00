/*
 * Reads the system locale's separators into UTF-8 strings, where one may take several bytes.
 */
#include "forms/SystemNumberLocale.h"

#include <QLocale>

namespace quenlor {

NumberLocale systemNumberLocale() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace quenlor
