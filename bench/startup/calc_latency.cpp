// SPDX-License-Identifier: GPL-3.0-or-later
// One "  Calc." as the user makes it: the Return key pressed in the capacity field, until
// the width and volume labels hold the new result; and, as a second figure, until the
// window has also repainted. Runs the real windows in process on the offscreen platform.
// The capacity alternates between 200 t/h (800 mm) and 150 t/h (650 mm), so every run
// changes the labels.
#include "app/forms.h"
#include "app/windowset.h"
#include "shell/application.h"
#include "windows/Unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// All four figures are in the unit of the samples, here microseconds.
struct Summary {
    double median, p99, max, mean;
};

// Takes its own copy, since sorting would otherwise reorder the caller's samples. The vector must
// not be empty: back() and the division by n need at least one value.
Summary summarise(std::vector<double> microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    double sum = 0;
    for (double value : microseconds)
        sum += value;
    const std::size_t n = microseconds.size();
    // Positions in the sorted samples: with 2000 of them the median is index 1000 (the upper of
    // the middle two, not their average), p99 is index 1980 and the maximum index 1999.
    return {microseconds[n / 2], microseconds[std::min(n - 1, n * 99 / 100)], microseconds.back(),
            sum / static_cast<double>(n)};
}

// sendEvent delivers directly instead of queueing, so whatever the handlers do synchronously is
// finished on return. The release is sent too, so its handling counts in the time to the labels.
void pressReturn(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks the platform as it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    beltsizer::Application application(argc, argv);
    beltsizer::createWindows();
    Form1->show();
    // Works off the events that showing the window queued, so they do not fall into the first
    // timed run.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    auto* capacity = Form1->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* width = Form1->findChild<QLabel*>(QStringLiteral("Label15"));
    auto* drawing = Form1->findChild<QLabel*>(QStringLiteral("Label21"));
    auto* volume = Form1->findChild<QLabel*>(QStringLiteral("Label19"));
    if (capacity == nullptr || width == nullptr || drawing == nullptr || volume == nullptr) {
        std::fprintf(stderr, "the main window lacks its controls\n");
        return 1;
    }
    capacity->setFocus();

    constexpr int kRuns = 2000;
    constexpr int kWarmup = 50;
    std::vector<double> toLabels;
    std::vector<double> toPainted;
    QElapsedTimer clock;
    for (int run = 0; run < kWarmup + kRuns; ++run) {
        // Even runs enter 200, odd runs 150. A label left over from the previous run therefore
        // fails the check below.
        const bool narrow = run % 2 == 1;
        capacity->setText(narrow ? QStringLiteral("150") : QStringLiteral("200"));
        // Handles what the new text itself queued before the clock starts, leaving only the key
        // press to be timed.
        QCoreApplication::processEvents();

        clock.start();
        pressReturn(capacity);
        const qint64 labelsSet = clock.nsecsElapsed();
        QCoreApplication::processEvents(); // the labels' repaint
        // Counted from the same start as labelsSet, so this figure includes the time to the
        // labels.
        const qint64 painted = clock.nsecsElapsed();

        // Both volumes are the capacity divided by 1.25: 150 gives 120 and 200 gives 160.
        const QString expectedWidth = narrow ? QStringLiteral("650") : QStringLiteral("800");
        const QString expectedVolume = narrow ? QStringLiteral("120") : QStringLiteral("160");
        // Checked after both clock readings, so the comparisons cost no measured time. Warm-up
        // runs are checked as well, and the first mismatch ends the program.
        if (width->text() != expectedWidth || drawing->text() != expectedWidth ||
            volume->text() != expectedVolume) {
            std::fprintf(stderr, "run %d: labels read %s / %s / %s\n", run,
                         qPrintable(width->text()), qPrintable(drawing->text()),
                         qPrintable(volume->text()));
            return 1;
        }
        if (run >= kWarmup) {
            toLabels.push_back(static_cast<double>(labelsSet) / 1000.0);
            toPainted.push_back(static_cast<double>(painted) / 1000.0);
        }
    }

    const Summary labels = summarise(toLabels);
    const Summary paint = summarise(toPainted);
    std::printf("Calc (Return in the capacity field), %d runs, microseconds:\n", kRuns);
    std::printf("  %-28s median %8.1f  mean %8.1f  p99 %8.1f  max %8.1f\n",
                "key press -> labels updated", labels.median, labels.mean, labels.p99, labels.max);
    std::printf("  %-28s median %8.1f  mean %8.1f  p99 %8.1f  max %8.1f\n",
                "key press -> window repainted", paint.median, paint.mean, paint.p99, paint.max);
    // Only the median to the labels decides this line; a missed target still exits with 0.
    std::printf("target: under 1000 us from key press to labels updated: %s\n",
                labels.median < 1000.0 ? "met" : "MISSED");
    return 0;
}
