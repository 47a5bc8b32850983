// SPDX-License-Identifier: GPL-3.0-or-later
// Compares two picture folders file by file: a file passes when its bytes are equal or,
// where an encoder wrote different bytes, when every decoded pixel is equal.
//   beltsizer-assetcmp <expected-dir> <actual-dir>
// Prints one line per file and exits 1 on any difference or missing file.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

QStringList relativeFiles(const QDir& root) {
    QStringList files;
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "same bytes", "same pixels" or why the two files differ; `ok` tells which.
QString compareFile(const QString& a, const QString& b, bool& ok) {
    ok = true;
    if (contents(a) == contents(b))
        return "same bytes";
    const QImage ia = QImage(a).convertToFormat(QImage::Format_ARGB32);
    const QImage ib = QImage(b).convertToFormat(QImage::Format_ARGB32);
    ok = false;
    if (ia.isNull() || ib.isNull())
        return "bytes differ and not readable as pictures";
    if (ia.size() != ib.size())
        return QString("size %1x%2 against %3x%4")
            .arg(ia.width())
            .arg(ia.height())
            .arg(ib.width())
            .arg(ib.height());
    long differing = 0;
    for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x)
            differing += ia.pixel(x, y) != ib.pixel(x, y);
    ok = differing == 0;
    return ok ? "same pixels" : QString("%1 pixels differ").arg(differing);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: beltsizer-assetcmp <expected-dir> <actual-dir>\n");
        return 2;
    }
    const QDir expected(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const QDir actual(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    const QStringList expectedFiles = relativeFiles(expected);
    const QStringList actualFiles = relativeFiles(actual);
    QStringList all = expectedFiles + actualFiles;
    all.removeDuplicates();
    all.sort();
    int failures = 0;
    for (const QString& rel : all) {
        QString verdict;
        bool ok = false;
        if (!expectedFiles.contains(rel))
            verdict = "only in " + actual.path();
        else if (!actualFiles.contains(rel))
            verdict = "only in " + expected.path();
        else
            verdict = compareFile(expected.filePath(rel), actual.filePath(rel), ok);
        failures += !ok;
        std::printf("%-4s %s: %s\n", ok ? "ok" : "FAIL", qPrintable(rel), qPrintable(verdict));
    }
    std::printf("%lld files, %d differ\n", static_cast<long long>(all.size()), failures);
    return failures == 0 ? 0 : 1;
}
