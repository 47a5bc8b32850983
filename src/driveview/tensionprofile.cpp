// SPDX-License-Identifier: GPL-3.0-or-later
#include "driveview/tensionprofile.h"

#include <algorithm>

namespace beltsizer {

double TensionProfile::highest() const {
    // Starting at 0 keeps the result from going negative, even when every tension is below 0.
    double top = 0;
    for (const TensionMark& m : marks)
        top = std::max(top, m.tension);
    for (const TensionLimit& l : limits)
        top = std::max(top, l.tension);
    return top;
}

TensionProfile tensionProfile(const drive::DriveResult& r) {
    const double length = r.used.length;
    TensionProfile p;
    p.length = length;
    // Marks follow the loop, so T2 comes first and T1 last: with a length of 50 they sit at 0, 50
    // and 100.
    p.marks = {{{"T2", 0, r.t2}, {"T3", length, r.t3}, {"T1", 2 * length, r.t1}}};
    p.limits = {{{"return-run sag minimum", 0, length, r.minimumTension.returnSag},
                 {"carrying-run sag minimum", length, 2 * length, r.minimumTension.carrySag}}};
    return p;
}

} // namespace beltsizer
