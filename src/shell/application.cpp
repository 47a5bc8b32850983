// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "forms.h"
#include "imaging/decodeahead.h"
#include "imaging/picturecache.h"
#include "shell/errorbox.h"
#include "shell/numbers.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QLocale>
#include <QPointer>
#include <QShortcut>
#include <QStyleFactory>
#include <QWindow>

#include <exception>
#include <iterator>

#include <fontconfig/fontconfig.h>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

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

// Ends the nested loop of showModal when its window is hidden (closing only hides it).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {
        window_->installEventFilter(this);
    }
    ~HideWatcher() override {
        if (window_ != nullptr)
            window_->removeEventFilter(this);
    }
    HideWatcher(const HideWatcher&) = delete;
    HideWatcher& operator=(const HideWatcher&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide)
            loop_->quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop* loop_;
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

namespace {

// Shows the failure being handled in the error box.
void showCurrentFailure() {
    try {
        throw;
    } catch (const std::exception& failure) {
        showErrorBox(QString::fromUtf8(failure.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown failure"));
    }
}

} // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentFailure();
    }
    return true; // the handler ran and ended in a failure the user has now seen
}

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        showCurrentFailure();
    }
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

void createWindows() {
    if (Form1 != nullptr)
        return;
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form2 = new TForm2;
}

void showModal(QWidget* window) {
    if (window == nullptr)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    if (Form1 != nullptr && window != Form1) {
        window->winId(); // creates the native window so it can be kept above the main one
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(Form1->windowHandle());
    }
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    // Escape closes it, as it closes a dialog.
    QShortcut escape(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(&escape, &QShortcut::activated, window, &QWidget::close);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    // The keyboard goes back to the main window, whatever the window manager does.
    if (Form1 != nullptr && window != Form1 && Form1->isVisible())
        Form1->activateWindow();
}

} // namespace beltsizer
