// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the material reference as the main window would use it: its name, its values as
// the table spells them, and the texts that tell the user what using it writes.
#pragma once

#include <QString>

namespace beltsizer {

class MaterialChoice {
public:
    MaterialChoice() = default;
    // densityMin, densityMax and surcharge as the table has them ("0.80", "1.04", "10" or
    // empty); problem says why the values cannot be used, empty when they can.
    MaterialChoice(QString name, QString densityMin, QString densityMax, QString surcharge,
                   QString problem);

    const QString& name() const { return name_; }
    bool usable() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }
    bool hasSurcharge() const { return !surcharge_.isEmpty(); }
    bool isRange() const { return densityMin_ != densityMax_; }
    // The lower density as the table spells it, with ".".
    const QString& lowerDensity() const { return densityMin_; }

    // What the density field gets: the lower density (more volume per tonne, the safe side
    // for the belt width), with the current decimal separator.
    QString densityText() const;
    // What the surcharge field gets: whole degrees, empty when the table lists none.
    const QString& surchargeText() const { return surcharge_; }
    // "0.80–1.04" (between = en dash) or the single value, with the current separator.
    QString rangeText(const QString& between) const;

    // The density field's tool tip: "Alumina: 0.80–1.04 t/m³, lower value used".
    QString densityTip() const;
    // The row read out: "Alumina, 0.80 to 1.04 t/m³, surcharge 10°, page 1".
    QString spoken(int pageNumber) const;
    // What using it writes, to follow "Enter uses ": "density 0.80 and surcharge angle 10°.",
    // or "density 0.19. No surcharge angle listed: the field keeps its value."
    QString writes() const;

private:
    QString name_;
    QString densityMin_;
    QString densityMax_;
    QString surcharge_;
    QString problem_;
};

} // namespace beltsizer
