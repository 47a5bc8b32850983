// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include "imaging/decodeahead.h"
#include "imaging/picturecache.h"
#include "numbers/numbers.h"
#include "shell/errorbox.h"
#include "shell/handlers.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QStyleFactory>

#include <iterator>

#include <fontconfig/fontconfig.h>

namespace beltsizer {

QString applicationTitleFor(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

namespace {

// The windows' icon, at the sizes title bars and window lists draw (launchers and task
// bars take the larger ones from the desktop entry's icon). Its pictures are decoded
// ahead, while the main window is built, and taken when the window system first asks for
// them; decoded by our own PNG decoder (QIcon::addFile would go through Qt's image
// readers, whose first use scans the image plugins).
class ApplicationIconEngine : public QIconEngine {
public:
    static constexpr int kSizes[] = {32, 48, 64};

    static QString path(int size) { return QStringLiteral(":/icon/beltsizer-%1.png").arg(size); }

    static void decodeAhead() {
        const DecodeAhead ahead;
        for (int size : kSizes)
            pictureWanted(path(size));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest picture at least as large as asked for, else the largest.
        int chosen = kSizes[std::size(kSizes) - 1];
        for (int each : kSizes) {
            if (each >= size.width() && each >= size.height()) {
                chosen = each;
                break;
            }
        }
        const QPixmap picture = loadPicture(path(chosen));
        if (picture.isNull() || picture.size() == size)
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes << QSize(size, size);
        return sizes;
    }

    QIconEngine* clone() const override { return new ApplicationIconEngine; }
};

} // namespace

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::fillDatabase() {
    wait();
    thread_ = std::thread([] {
        (void)QFontDatabase::families();
        (void)QFontMetrics(QFont()).height();
    });
}

void FontWarmUp::wait() {
    if (thread_.joinable())
        thread_.join();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    title_ = applicationTitleFor(applicationFilePath());
    ApplicationIconEngine::decodeAhead();
    setWindowIcon(QIcon(new ApplicationIconEngine));
    // Names our desktop entry, so the task bar shows its name and icon for our windows.
    setDesktopFileName(QStringLiteral(BELTSIZER_APP_ID));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(fusion);
    readDecimalSeparator();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentFailure();
    }
    return true; // the handler ran and ended in a failure the user has now seen
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QApplication::event(event);
}

void readDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    const QList<uint> codePoints = point.toUcs4();
    setDecimalSeparator(codePoints.isEmpty() ? U'.' : static_cast<char32_t>(codePoints.front()));
}

} // namespace beltsizer
