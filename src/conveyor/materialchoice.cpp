// SPDX-License-Identifier: GPL-3.0-or-later
#include "conveyor/materialchoice.h"

#include "numbers/numbers.h"

#include <utility>

namespace beltsizer {

namespace {

// A number as the table writes it ("0.80"), with the separator the fields read.
QString localDecimal(const QString& tableText) {
    // withDecimalSeparator works on std::string, so the text goes there and back. Only the copy
    // changes: the stored members keep the table's "." spelling, which lowerDensity() hands out.
    return QString::fromStdString(withDecimalSeparator(tableText.toStdString()));
}

} // namespace

MaterialChoice::MaterialChoice(QString name, QString densityMin, QString densityMax,
                               QString surcharge, QString problem)
    : name_(std::move(name)), densityMin_(std::move(densityMin)),
      densityMax_(std::move(densityMax)), surcharge_(std::move(surcharge)),
      problem_(std::move(problem)) {}

QString MaterialChoice::densityText() const {
    return localDecimal(densityMin_);
}

QString MaterialChoice::rangeText(const QString& between) const {
    // isRange() compares the two spellings, not their numbers: "0.80" and "0.80" give one figure,
    // while "0.8" and "0.80" would be written as a range.
    if (!isRange())
        return localDecimal(densityMin_);
    return localDecimal(densityMin_) + between + localDecimal(densityMax_);
}

QString MaterialChoice::densityTip() const {
    const QString tip = name_ + QStringLiteral(": ") + rangeText(QStringLiteral("\u2013")) +
                        QStringLiteral(" t/m\u00b3");
    return isRange() ? tip + QStringLiteral(", lower value used") : tip;
}

QString MaterialChoice::spoken(int pageNumber) const {
    const QString surcharge = hasSurcharge() ? QStringLiteral("surcharge %1\u00b0").arg(surcharge_)
                                             : QStringLiteral("no surcharge angle listed");
    // The call with three strings fills %1 to %3 in one pass, which leaves %4 for the page number
    // in the second call.
    return QStringLiteral("%1, %2 t/m\u00b3, %3, page %4")
        .arg(name_, rangeText(QStringLiteral(" to ")), surcharge)
        .arg(pageNumber);
}

QString MaterialChoice::writes() const {
    const QString density = QStringLiteral("density ") + densityText();
    // Without a listed surcharge the text promises that the field keeps its value, so whoever
    // applies the choice must not write the empty surchargeText() into it.
    if (!hasSurcharge())
        return density + QStringLiteral(". No surcharge angle listed: the field keeps its value.");
    return density + QStringLiteral(" and surcharge angle %1\u00b0.").arg(surcharge_);
}

} // namespace beltsizer
