// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the printed report and the About window share: what the model assumes, and
// where the material data comes from.
#pragma once

#include <QString>
#include <QStringList>

namespace beltsizer {

// A short paragraph on the capacity model and how far its values go.
QString modelParagraph();
// The range of the standard widths: "500 to 2000 mm".
QString standardWidthRange();

// The sources of the material reference, one line each, as data/materials.md lists them
// (its "Sources" section, embedded in the program).
QStringList materialSources();

// The caution that comes with the material data.
QString materialCaution();

} // namespace beltsizer
