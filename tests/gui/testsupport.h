// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the window tests.
//
// BELTSIZER_TEST_MAIN(TestClass) replaces QTEST_MAIN: it starts the program's own
// Application (error-box guard, fonts, decimal separator), creates the window set once
// for the whole test program, and starts the modal watcher.
//
// control<T>(window, name) finds a control by its objectName, and stops the test program
// if there is none (a renamed control must not pass as a missing feature).
//
// The modal watcher dismisses every QMessageBox after recording it, so a test never
// hangs on one. A box the test did not announce with expectBoxes() fails the running
// test. Secondary windows are opened through whileModal(), which runs checks while the
// window is up and then closes it; whileModalByKeys() is the same for a test that closes
// the window or box itself, with the keyboard. Any other modal window fails the test and
// is closed.
#pragma once

#include "app/forms.h"
#include "app/windowset.h"
#include "shell/application.h"
#include "shell/handlers.h"
#include "shell/modal.h"
#include "widgets/windowplacement.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace beltsizer::testing {

// Where a window designed to open at `designed` opens: there, where the screen has the
// room; else moved just far enough to lie inside the screen's available area.
inline QPoint designedPlaceOnScreen(const QWidget* window, QPoint designed) {
    const QRect room = window->screen()->availableGeometry();
    return fittedInto(QRect(designed, window->frameGeometry().size()), room).topLeft();
}

template <typename T = QWidget> T* control(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// Types the start-up values into the main window's four fields (1.25 t/m³, 20°, 200 t/h,
// 1 m/s); the trough list is left as it is.
inline void typeStartupFields(const QWidget* main) {
    control<QLineEdit>(main, QStringLiteral("Edit1"))->setText(QStringLiteral("1.25"));
    control<QLineEdit>(main, QStringLiteral("Edit2"))->setText(QStringLiteral("200"));
    control<QLineEdit>(main, QStringLiteral("Edit3"))->setText(QStringLiteral("1"));
    control<QLineEdit>(main, QStringLiteral("Edit4"))->setText(QStringLiteral("20"));
}

struct RecordedBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    int buttonCount = 0;
    QString buttonText; // the caption of the first button
};

class ModalWatcher {
public:
    static ModalWatcher& instance() {
        static ModalWatcher watcher;
        return watcher;
    }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // Announces that the next `count` message boxes are expected.
    void expectBoxes(int count) { allowedBoxes_ += count; }
    // Runs `check` on the next message box while it is up, before it is recorded and
    // dismissed.
    void inspectNextBox(std::function<void(QMessageBox*)> check) { inspect_ = std::move(check); }
    // The boxes seen since the last call, oldest first; forgets any unused allowance.
    QList<RecordedBox> takeBoxes() {
        allowedBoxes_ = 0;
        return std::exchange(boxes_, {});
    }

    // Runs `trigger`, which is expected to show `window` modally (and so to block until
    // it is closed). Once `window` is the active modal widget, `whileOpen` runs inside
    // the modal loop and then the window is closed. Returns whether the window came up.
    bool whileModal(QWidget* window, const std::function<void()>& trigger,
                    std::function<void()> whileOpen = {}) {
        QPointer<QWidget> expected = window;
        const bool seen =
            run({[expected](QWidget* w) { return w == expected; }, std::move(whileOpen), false},
                trigger);
        if (expected != nullptr && expected->isVisible() && !seen) {
            QTest::qFail("the window was shown but never became modal", __FILE__, __LINE__);
            expected->close();
        }
        return seen;
    }

    // Runs `trigger`, which shows a modal window or box and returns only once it is
    // closed. When a modal widget that `matches` is up (a matching message box is left to
    // the test, not dismissed), `whileOpen` runs inside its loop and is expected to close
    // it with the keyboard; what it leaves open fails the test and is closed. Returns
    // whether it came up.
    bool whileModalByKeys(std::function<bool(QWidget*)> matches,
                          const std::function<void()>& trigger, std::function<void()> whileOpen) {
        return run({std::move(matches), std::move(whileOpen), true}, trigger);
    }

private:
    ModalWatcher() {
        // Two timers: checks run inside the window timer may raise boxes, which the box
        // timer still dismisses (a Qt timer never fires again while its slot runs).
        boxTimer_.setInterval(5);
        QObject::connect(&boxTimer_, &QTimer::timeout, [this] { dismissBoxes(); });
        boxTimer_.start();
        windowTimer_.setInterval(5);
        QObject::connect(&windowTimer_, &QTimer::timeout, [this] { handleWindows(); });
        windowTimer_.start();
    }

    // The modal window a test waits for, and what it does while the window is up.
    struct Expectation {
        std::function<bool(QWidget*)> matches;
        std::function<void()> whileOpen;
        bool keysClose = false; // the test closes the window (or box) itself
        bool seen = false;
        bool leftOpen = false;
    };

    bool run(Expectation expectation, const std::function<void()>& trigger) {
        expected_ = std::move(expectation);
        expecting_ = true;
        trigger();
        expecting_ = false;
        if (expected_.leftOpen)
            QTest::qFail("the keys left the modal window open", __FILE__, __LINE__);
        return expected_.seen;
    }

    bool leftToTheTest(QWidget* widget) const {
        return expecting_ && expected_.keysClose && !expected_.seen && expected_.matches(widget);
    }

    void dismissBoxes() {
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || box->property("seenByWatcher").toBool() ||
                leftToTheTest(box))
                continue;
            box->setProperty("seenByWatcher", true);
            if (auto check = std::exchange(inspect_, nullptr))
                check(box);
            RecordedBox record;
            record.text = box->text();
            record.caption = box->windowTitle();
            record.icon = box->icon();
            record.format = box->textFormat();
            const auto buttons = box->buttons();
            record.buttonCount = static_cast<int>(buttons.size());
            if (!buttons.isEmpty())
                record.buttonText = buttons.first()->text();
            boxes_.append(record);
            if (allowedBoxes_ > 0) {
                --allowedBoxes_;
            } else {
                const QByteArray message = "unexpected message box: " + record.text.toUtf8();
                QTest::qFail(message.constData(), __FILE__, __LINE__);
            }
            if (!buttons.isEmpty())
                buttons.first()->click();
            else
                box->reject();
        }
    }

    void handleWindows() {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (expecting_ && !expected_.seen && expected_.matches(modal)) {
            expected_.seen = true;
            if (expected_.whileOpen)
                expected_.whileOpen();
            if (modal != nullptr && modal->isVisible()) {
                expected_.leftOpen = expected_.keysClose;
                modal->close();
            }
            return;
        }
        if (qobject_cast<QMessageBox*>(modal) != nullptr)
            return; // the box timer's
        if (!expecting_ || !expected_.matches(modal)) {
            const QByteArray message = "unexpected modal window: " + modal->objectName().toUtf8();
            QTest::qFail(message.constData(), __FILE__, __LINE__);
            modal->close();
        }
    }

    QTimer boxTimer_;
    QTimer windowTimer_;
    QList<RecordedBox> boxes_;
    int allowedBoxes_ = 0;
    std::function<void(QMessageBox*)> inspect_;
    Expectation expected_;
    bool expecting_ = false;
};

inline ModalWatcher& watcher() {
    return ModalWatcher::instance();
}

} // namespace beltsizer::testing

#define BELTSIZER_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        beltsizer::Application application(argc, argv);                                            \
        beltsizer::createWindows();                                                                \
        beltsizer::testing::watcher();                                                             \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
