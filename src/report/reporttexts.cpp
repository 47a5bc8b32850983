// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reporttexts.h"

#include "engine/sizing_types.h"
#include "numbers/number_text.h"
#include "widgets/stdtext.h"

#include <QFile>

namespace beltsizer {

namespace {

// The standard widths, narrowest first: "500, 650, … and 2000".
QString standardWidthList() {
    QString list;
    // The array holds the widths widest first, so it is walked backwards to list them in rising
    // order.
    for (auto width = StandardBeltWidths.rbegin(); width != StandardBeltWidths.rend(); ++width) {
        // A separator goes in front of each width but the first, and the last width gets the word
        // instead of the comma: 500, 650 and 2000 alone would read "500, 650 and 2000".
        if (!list.isEmpty())
            list += width + 1 == StandardBeltWidths.rend() ? QStringLiteral(" and ")
                                                           : QStringLiteral(", ");
        list += QString::number(*width);
    }
    return list;
}

} // namespace

// The paragraph below says "nine" in fixed text, so a change to the number of widths stops the
// build here until the wording follows.
static_assert(StandardBeltWidths.size() == 9, "the model paragraph counts the widths in words");

QString modelParagraph() {
    // Both markers are filled by one arg() call. The factor is written with a point whatever
    // decimal separator the locale has set, to suit the English text.
    return QStringLiteral(
               "The belt lies on a three-roll idler set: a flat centre roll and two wing rolls "
               "inclined at the trough angle. The load's cross-section is the trapezoid on the "
               "rolls plus a circular-arc surcharge whose edges rise at the surcharge angle; its "
               "area times 3600, the bulk density and the belt speed gives the capacity. The nine "
               "standard widths %1 mm are tried, and the narrowest whose capacity is strictly "
               "greater than the required capacity is chosen: a width that only equals it does "
               "not qualify. Degrees are turned into radians with the factor %2 / 180 (not "
               "\u03c0 / 180), on which the capacity table is built. The values are a first "
               "sizing, to be confirmed against the belt maker's data.")
        .arg(standardWidthList(), fromStd(formatGeneral(kRadianFactor, U'.')));
}

QString standardWidthRange() {
    return QStringLiteral("%1 to %2 mm").arg(kNarrowestBelt).arg(kWidestBelt);
}

namespace {

// The bullets of the "## Sources" section of the embedded data/materials.md.
QStringList sourceBullets() {
    QFile file(QStringLiteral(":/data/materials.md"));
    // Text mode turns CR LF into a single line feed, which the heading searches below rely on.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // The line feeds on both sides make this match a whole line, not a longer heading that begins
    // with the same word.
    const qsizetype start = text.indexOf(QLatin1String("\n## Sources\n"));
    if (start < 0)
        return {};
    // Searching from start + 1 steps past the section's own heading, which would otherwise match
    // at once. A "###" heading does not end the section, and without a later "## " it runs to the
    // end of the file.
    qsizetype end = text.indexOf(QLatin1String("\n## "), start + 1);
    if (end < 0)
        end = text.size();
    QStringList bullets;
    const QStringList lines = text.mid(start, end - start).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // An indented line continues the bullet before it and is joined with one space; text ahead
        // of the first bullet and blank lines are dropped.
        if (line.startsWith(QLatin1String("- ")))
            bullets.append(line.mid(2));
        else if (!bullets.isEmpty() && line.startsWith(QLatin1String("  ")))
            bullets.last() += QLatin1Char(' ') + line.trimmed();
    }
    return bullets;
}

// One bullet as a line of text: its name (in bold in the file) and what follows it up to
// the first colon, without the Markdown marks.
QString sourceLine(QString bullet) {
    // The search starts at the closing bold mark so that a colon inside the name does not cut it:
    // "**Tables: belts**, `A`: angles" becomes "Tables: belts, A".
    const qsizetype colon =
        bullet.indexOf(QLatin1Char(':'), bullet.lastIndexOf(QLatin1String("**")));
    if (colon > 0)
        bullet.truncate(colon);
    bullet.remove(QLatin1String("**"));
    bullet.remove(QLatin1Char('`'));
    return bullet.simplified();
}

} // namespace

QStringList materialSources() {
    QStringList lines;
    for (const QString& bullet : sourceBullets())
        lines.append(sourceLine(bullet));
    // An unreadable file, an absent section and a section without bullets all arrive here as an
    // empty list, so callers get at least one line.
    if (lines.isEmpty())
        lines.append(QStringLiteral("See data/materials.md of the beltsizer sources."));
    return lines;
}

QString materialCaution() {
    return QStringLiteral(
        "Densities and angles are typical figures from general tables; they vary with "
        "moisture, grading and lump size, and the surcharge angles are derived from the "
        "angle of repose (CEMA Table 3-1).");
}

} // namespace beltsizer
