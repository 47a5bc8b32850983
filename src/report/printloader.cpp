// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/printloader.h"

#include "files/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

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

namespace {

// The folder of the file this code was loaded from: the windows module, which the print
// module lies beside wherever the two are installed. Only an absolute name counts: a
// program started by a relative name is known by it, which would make the folder the
// current one.
QString ownFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&printModuleFileName), &info) == 0 ||
        info.dli_fname == nullptr || info.dli_fname[0] != '/')
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

} // namespace

QStringList printModuleFolders() {
    QStringList folders;
    if (!extraFolder().isEmpty())
        folders << extraFolder();
    if (const QString own = ownFolder(); !own.isEmpty())
        folders << own;
    // The program's folder from the system's record of it, never from its name or the
    // current folder: without that record, only the folders above are searched.
    if (const std::optional<std::string> folder = files::programFolder()) {
        const QDir program(QFile::decodeName(folder->c_str()));
        folders << program.path()
                << QDir::cleanPath(program.filePath(QStringLiteral(BELTSIZER_PRINT_MODULE_DIR)));
    }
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
