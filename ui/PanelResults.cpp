/*
 * Connects the panels' lists to the core computations and shows what these give. A pick hands its
 * row and the text box's current text to the panel's computation, which passes the text to the
 * core as UTF-8. The core's optional result, one string or an array of them, becomes an optional
 * list of Qt strings, which the pick handler copies into the labels.
 */
#include "ui/PanelResults.h"

#include "core/Angles.h"
#include "core/Conversions.h"
#include "forms/PickList.h"
#include "forms/ResultLabel.h"

#include <QLineEdit>
#include <array>
#include <string>

namespace quenlor {
namespace {

// A converter gives a text per unit, an angle function one text.
template <std::size_t count>
ResultTexts texts(const std::optional<std::array<std::string, count>>& computed) {
    // No result stays distinct from an empty list: the pick handler ignores the first but checks
    // the second against the label count.
    if (!computed) {
        return std::nullopt;
    }
    QStringList texts;
    for (const std::string& text : *computed) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

ResultTexts texts(const std::optional<std::string>& computed) {
    if (!computed) {
        return std::nullopt;
    }
    return QStringList{QString::fromStdString(*computed)};
}

} // namespace

ResultTexts lengthResults(std::int16_t row, const QString& text, const NumberLocale& locale) {
    return texts(convertLength(row, text.toStdString(), locale));
}

ResultTexts massResults(std::int16_t row, const QString& text, const NumberLocale& locale) {
    return texts(convertMass(row, text.toStdString(), locale));
}

ResultTexts speedResults(std::int16_t row, const QString& text, const NumberLocale& locale) {
    return texts(convertSpeed(row, text.toStdString(), locale));
}

ResultTexts temperatureResults(std::int16_t row, const QString& text, const NumberLocale& locale) {
    return texts(convertTemperature(row, text.toStdString(), locale));
}

ResultTexts angleFunctionResults(std::int16_t row, const QString& text,
                                 const NumberLocale& locale) {
    return texts(computeAngleFunction(row, text.toStdString(), locale));
}

ResultTexts inverseAngleFunctionResults(std::int16_t row, const QString& text,
                                        const NumberLocale& locale) {
    return texts(computeInverseAngleFunction(row, text.toStdString(), locale));
}

void computeOnPick(PickList* list, const QLineEdit* textBox, std::vector<ResultLabel*> labels,
                   PanelComputation computation, const NumberLocale& locale) {
    // The lambda copies what it captures, the locale included, because it runs after this call has
    // returned. The connection ends with the list, its context object; the text box and the labels
    // must live as long.
    QObject::connect(list, &PickList::picked, list, [=](int row) {
        const ResultTexts texts =
            computation(static_cast<std::int16_t>(row), textBox->text(), locale);
        // The labels keep their earlier texts.
        if (!texts) {
            return;
        }
        // Checked before any label changes: four texts for three labels end the program here.
        if (texts->size() != static_cast<qsizetype>(labels.size())) {
            qFatal("%s has %zu result labels for %lld results", qPrintable(list->objectName()),
                   labels.size(), static_cast<long long>(texts->size()));
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->setText((*texts)[static_cast<qsizetype>(i)]);
        }
    });
}

} // namespace quenlor
