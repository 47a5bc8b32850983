// SPDX-License-Identifier: GPL-3.0-or-later
#include "conveyor/conveyor.h"

#include <utility>

namespace beltsizer {

namespace {

// The same belt: every input as read and the width selected. Runs repeated on unchanged
// fields (each report runs "  Calc." first) keep the drive that goes with them.
bool sameBelt(const SizingRun& a, const SizingRun& b) {
    return a.inputs == b.inputs && a.table.selectedWidth == b.table.selectedWidth;
}

} // namespace

Conveyor::Conveyor(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("conveyor"));
}

void Conveyor::setRun(SizingRun run) {
    if (!sameBelt(run, run_))
        driveIsOfRun_ = false;
    run_ = std::move(run);
    ++runs_;
    emit sized(run_);
}

void Conveyor::setStartRun(SizingRun run) {
    run_ = std::move(run);
}

bool Conveyor::sizeAgain() {
    const std::uint64_t before = runs_;
    emit sizingWanted();
    return runs_ != before;
}

void Conveyor::setMaterial(std::optional<MaterialChoice> material) {
    material_ = std::move(material);
}

std::optional<double> Conveyor::incline() const {
    if (!drive_)
        return std::nullopt;
    return drive_->inclination;
}

std::optional<drive::DriveResult> Conveyor::drive() const {
    if (!driveIsOfRun_)
        return std::nullopt;
    return drive_;
}

void Conveyor::setDrive(drive::DriveResult drive) {
    drive_ = std::move(drive);
    driveIsOfRun_ = true;
    driveError_.clear();
    emit driveChanged();
}

void Conveyor::dropDrive(const QString& error) {
    driveError_ = error;
    const bool had = drive_.has_value();
    drive_.reset();
    driveIsOfRun_ = false;
    if (had)
        emit driveChanged();
}

} // namespace beltsizer
