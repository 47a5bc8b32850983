// SPDX-License-Identifier: GPL-3.0-or-later
// The tension diagram of the drive window: the tension along the belt loop with T1, T2 and
// T3 marked and the sag minima as lines, painted by the same code as the report's page.
#pragma once

#include "driveview/tensionprofile.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <optional>

namespace beltsizer {

class TensionDiagram : public QWidget {
    Q_OBJECT
public:
    explicit TensionDiagram(QWidget* parent = nullptr);

    // What the diagram shows; nothing empties it.
    void setProfile(const std::optional<TensionProfile>& profile);
    const std::optional<TensionProfile>& profile() const { return profile_; }

    // Where T2, T3 and T1 are painted (widget coordinates), in the order of the profile's
    // marks; empty without a profile.
    QList<QPointF> markerPoints() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TensionProfile> profile_;
};

} // namespace beltsizer
