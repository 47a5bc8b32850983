// SPDX-License-Identifier: GPL-3.0-or-later
// Where start-up time goes: runs the steps of the program's main routine one by one and
// times each (monotonic clock, milliseconds), then times decoding every embedded picture
// on its own. Run on the platform the program uses (xcb under xvfb-run from
// tools/bench-startup.sh). Output lines are "phase <name> <ms>, resident and
// peak resident memory" and "decode <folder> <count> <ms>".
#include "app/forms.h"
#include "app/windowset.h"
#include "imaging/jpegdecoder.h"
#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

double milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Resident and peak resident memory so far, in MiB (Linux /proc).
QPair<double, double> residentMiB() {
    double now = 0;
    double peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && fields[0] == "VmRSS:")
                now = fields[1].toDouble() / 1024.0;
            if (fields.size() >= 2 && fields[0] == "VmHWM:")
                peak = fields[1].toDouble() / 1024.0;
        }
    }
    return {now, peak};
}

void phase(const char* name, QElapsedTimer& clock) {
    const double ms = milliseconds(clock);
    const auto [now, peak] = residentMiB();
    std::printf("phase %s %.2f ms, resident %.1f MiB, peak %.1f MiB\n", name, ms, now, peak);
    clock.restart();
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    beltsizer::FontWarmUp fonts; // as the program's main routine
    beltsizer::Application application(argc, argv);
    fonts.fillDatabase();
    phase("application", clock);

    Form1 = new TForm1;
    phase("create-Form1", clock);
    Form3 = new TForm3;
    phase("create-Form3", clock);
    Form2 = new TForm2;
    phase("create-Form2", clock);
    beltsizer::connectWindows(Form1, Form2, Form3);

    Form1->show();
    bool painted = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Form1->windowHandle() != nullptr && Form1->windowHandle()->isExposed()) {
            poll.stop();
            QTimer::singleShot(0, [&] { // after the expose has been painted
                painted = true;
                QCoreApplication::quit();
            });
        }
    });
    poll.start();
    QCoreApplication::exec();
    if (!painted)
        return 1;
    phase("show-to-first-frame", clock);
    fonts.wait();

    // Decoding alone, per folder of pictures, without the cache.
    QMap<QString, QPair<int, double>> decoding;
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString folder = path.section(QLatin1Char('/'), 1, 1);
        if (folder.isEmpty() || path.count(QLatin1Char('/')) < 2 ||
            folder == QLatin1String("qt-project.org"))
            continue;
        if (path.contains(QLatin1String("@2x")))
            folder += QLatin1String("@2x");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = file.readAll();
        QElapsedTimer decode;
        decode.start();
        const QImage image = path.endsWith(QLatin1String(".jpg")) ? beltsizer::decodeJpeg(data)
                                                                  : QImage::fromData(data);
        const double ms = milliseconds(decode);
        if (image.isNull())
            continue;
        decoding[folder].first += 1;
        decoding[folder].second += ms;
    }
    for (auto entry = decoding.cbegin(); entry != decoding.cend(); ++entry)
        std::printf("decode %s %d %.2f\n", qPrintable(entry.key()), entry.value().first,
                    entry.value().second);
    return 0;
}
