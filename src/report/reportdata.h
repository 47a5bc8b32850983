// SPDX-License-Identifier: GPL-3.0-or-later
// What the printed report shows: one successful sizing run, and the drive of its profile
// when one is set, as plain data.
#pragma once

#include "drive/drive_model.h"
#include "engine/sizing_run.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace beltsizer {

// The material whose density the user took from the material reference.
struct MaterialNote {
    QString name;         // "Coal, bituminous, run of mine"
    QString densityRange; // as the reference shows it, e.g. "0.72 – 0.88 t/m³"
};

struct ReportData {
    QString version;     // the program's version
    QDateTime createdAt; // when the report was made
    SizingRun run;       // the inputs, every standard width and the texts the run showed
    std::optional<MaterialNote> material;
    // The drive of the conveyor's profile, when one is set: a second page. Its inputs as
    // used, with their sources, are the result's.
    std::optional<drive::DriveResult> drive;
};

// The report of a run, made now by this version of the program.
ReportData makeReportData(const SizingRun& run);

// The width as the result label shows it: "800", or "----" when no standard width carries
// the requirement; and the volume flow as the volume label shows it.
QString widthText(const ReportData& data);
QString volumeText(const ReportData& data);

// The name offered when the report is saved: "belt-sizing-800mm.pdf", or
// "belt-sizing.pdf" when no width was found.
QString suggestedReportName(const ReportData& data);

} // namespace beltsizer
