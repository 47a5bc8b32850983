// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/printloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace beltsizer {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString printModuleFileName() {
    return QStringLiteral(BELTSIZER_PRINT_MODULE_FILE);
}

QStringList printModuleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders;
    if (!extraFolder().isEmpty())
        folders << extraFolder();
    folders << program.path()
            << QDir::cleanPath(program.filePath(QStringLiteral(BELTSIZER_PRINT_MODULE_DIR)));
    return folders;
}

void setPrintModuleFolder(const QString& folder) {
    extraFolder() = folder;
}

PrintEntry printEntry(QString* error) {
    static PrintEntry entry = nullptr;
    if (entry != nullptr)
        return entry;
    for (const QString& folder : printModuleFolders()) {
        const QString path = QDir(folder).filePath(printModuleFileName());
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        entry = reinterpret_cast<PrintEntry>(module.resolve(kPrintEntryName));
        if (entry == nullptr) {
            *error = module.errorString();
            return nullptr;
        }
        return entry; // the module stays loaded until the program ends
    }
    *error = QStringLiteral("the print module %1 is not installed").arg(printModuleFileName());
    return nullptr;
}

} // namespace beltsizer
