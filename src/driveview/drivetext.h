// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's texts for people, shared by the drive window, its copied summary and the
// report's page: the inputs as used (each marked when it is a default or an estimate),
// the results with their units, the governing tension minimum and the warnings. Qt Core
// only. Figures are written with the program's decimal separator, as the main window
// writes its own; integer parts of five digits or more are grouped ("20 000").
#pragma once

#include "drive/drive_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace beltsizer {

// x rounded to `decimals`, in the program's separator ("3,50" where it is ",").
QString driveFixed(double x, int decimals);
// The shortest text that reads back to x, in the program's separator.
QString driveShortest(double x);

// One input as the calculation used it.
struct DriveInputText {
    drive::DriveInput input{};
    QString label; // "Conveyor length"
    QString value; // "200"
    QString unit;  // "m"; empty for pure numbers
    drive::InputSource source = drive::InputSource::Given;

    // "default", "estimate", or empty for a value the user gave.
    QString mark() const;
};

// The belt width and the profile inputs, in the order of DriveInput (the slack-side
// tension and the largest lump only when set).
QList<DriveInputText> driveInputTexts(const drive::DriveInputsUsed& used);

// One line of the results table.
struct DriveResultText {
    QString quantity; // "Peripheral force F_U"
    QString value;    // "2 941.80" or a sentence where no figure exists
    // "N"; empty where the value is a sentence or a pure number; with the row's note where
    // it has one ("kW (regenerative)")
    QString unit;
};

// The figures of a result that people read, in the order of the outputs
// (drive_outputs.h), worded and rounded as everywhere else.
QList<DriveResultText> driveResultTexts(const drive::DriveResult& r);

// The warnings as sentences.
QStringList driveWarningTexts(const drive::DriveResult& r);

// The plain-text summary for the clipboard: inputs (marked), results, warnings.
QString driveSummary(const drive::DriveResult& r);

// The sources of the drive model, one line each.
QStringList driveModelSources();

} // namespace beltsizer
