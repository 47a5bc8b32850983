// SPDX-License-Identifier: GPL-3.0-or-later
// The conveyor the windows work on: the last successful sizing run, the material the
// density came from, and the drive of the profile set in the drive window. One object,
// made by the window set and shared by the main window, the drive window, the capacity
// view and the report: each reads it and follows its signals, none keeps a copy. The
// engine's sizing record is not part of it; only the engine and the main window touch that.
#pragma once

#include "conveyor/materialchoice.h"
#include "drive/drive_model.h"
#include "engine/sizing_run.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace beltsizer {

class Conveyor : public QObject {
    Q_OBJECT
public:
    // Its first run is the one the main window starts with.
    explicit Conveyor(QObject* parent = nullptr);

    // The last run that showed both its width and its volume; before the first, the run of
    // the fields the main window starts with (which shows no width yet).
    const SizingRun& run() const { return run_; }
    // The run of the start-up fields: what follows the runs shows its inputs, but no run
    // has been made.
    void setStartRun(SizingRun run);
    // A run has been made (setRun) since the start.
    bool hasRun() const { return runs_ > 0; }
    // A run has shown its width and its volume. A run that sizes another belt (other
    // inputs or another width) leaves the drive without a run until it is computed again.
    void setRun(SizingRun run);
    // Asks the main window to run "  Calc." on its fields, as the report and the copied
    // summary do before they describe the run; a failure has been shown in the error box.
    // True when the run succeeded.
    bool sizeAgain();

    // The material the density field's text came from, until the user edits that field.
    const std::optional<MaterialChoice>& material() const { return material_; }
    void setMaterial(std::optional<MaterialChoice> material);

    // The last drive computed, for this run's belt or an earlier one: what the drive
    // window shows. Its profile's incline δ (°) is the capacity view's.
    const std::optional<drive::DriveResult>& lastDrive() const { return drive_; }
    std::optional<double> incline() const;
    // The drive of the present run: the last drive when it was computed since the run's
    // belt was sized; what the report shows beside the run.
    std::optional<drive::DriveResult> drive() const;
    void setDrive(drive::DriveResult drive);
    // There is no drive for the present inputs: `error` is the message when the drive's
    // fields do not compute (an entry that does not read, a value out of range), empty when
    // there is nothing to compute (no profile, no width).
    void dropDrive(const QString& error = {});
    // Why the drive window's fields gave no drive at the last try (the window tries again
    // on each run); empty when they did or were not tried.
    const QString& driveError() const { return driveError_; }

signals:
    // A run has completed (setRun), also one that sizes the same belt again.
    void sized(const beltsizer::SizingRun& run);
    // A drive has been computed (setDrive).
    void driveChanged();
    // sizeAgain() asks for a run.
    void sizingWanted();

private:
    SizingRun run_;
    std::optional<MaterialChoice> material_;
    std::optional<drive::DriveResult> drive_;
    bool driveIsOfRun_ = false;
    QString driveError_;
    std::uint64_t runs_ = 0; // runs set so far, to tell whether sizeAgain() ran one
};

} // namespace beltsizer
