// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and loading the print module the first time the user prints.
#pragma once

#include "report/printjob.h"

#include <QString>
#include <QStringList>

namespace beltsizer {

// The module's file name.
QString printModuleFileName();

// The folders searched, in order: the windows module's own, beside the program (the build
// tree), then the program's library folder (<prefix>/lib/<arch>/beltsizer when installed).
// The program is found from the system's record of it, never from the current folder.
QStringList printModuleFolders();

// For tests: searches `folder` first.
void setPrintModuleFolder(const QString& folder);

// Loads the module once and returns its entry; null with `error` set when it cannot be
// found or loaded.
PrintEntry printEntry(QString* error);

} // namespace beltsizer
