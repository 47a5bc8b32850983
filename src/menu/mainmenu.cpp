// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/mainmenu.h"

#include "menu/readmewindow.h"
#include "shell/handlers.h"
#include "widgets/copyfallback.h"
#include "widgets/statusnote.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <utility>

namespace beltsizer {

// Builds the window's menu bar and routes its entries. The window's own actions are only listed,
// while addAction creates the others, which run an opener, close the window or show a document
// through runGuarded. The constructor needs the window's layout in place; it fills the menus first
// and then makes room for the bar. The object also filters the application's events to answer F1.
MainMenu::MainMenu(QWidget* window, const WindowActions& actions, Openers openers)
    : QObject(window), window_(window), openers_(std::move(openers)), bar_(new QMenuBar(window)),
      note_(new StatusNote(window)) {
    setObjectName(QStringLiteral("mainMenu"));
    bar_->setObjectName(QStringLiteral("menuBar"));
    // Always the window's own bar, never a desktop's global menu: the window is laid out
    // with the bar inside it, and asking the desktop for a global menu costs start-up time.
    bar_->setNativeMenuBar(false);
    addFileMenu(actions);
    addEditMenu(actions);
    addViewMenu(actions);
    addHelpMenu(actions);
    // The bar goes above the client area, which keeps its size: the window grows.
    window->layout()->setMenuBar(bar_);
    // Measured once the menus are in, since the hint depends on them: a window 600 high with a
    // hint of 24 becomes 624.
    window->resize(window->width(), window->height() + bar_->sizeHint().height());
    new CopyFallback(window, actions.copySummary);
}

// An action only the bar holds; its key works in the whole window, as the bar is part of it.
QAction* MainMenu::addAction(QMenu* menu, const char* objectName, const QString& text,
                             const QKeySequence& key, std::function<void()> handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // Run as the window's handlers are: a failure ends in the error box.
    connect(action, &QAction::triggered, this,
            [handler = std::move(handler)] { runGuarded(handler); });
    return action;
}

void MainMenu::addFileMenu(const WindowActions& actions) {
    QMenu* file = bar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    // The menu lists an existing action without taking ownership of it.
    file->addAction(actions.saveReport);
    file->addAction(actions.printReport);
    file->addSeparator();
    // close() sends the window a close event, which can still be refused, instead of ending the
    // application directly.
    addAction(file, "actionQuit", QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
              [this] { window_->close(); });
}

void MainMenu::addEditMenu(const WindowActions& actions) {
    QMenu* edit = bar_->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(actions.copySummary);
}

void MainMenu::addViewMenu(const WindowActions& actions) {
    QMenu* view = bar_->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(actions.capacityTable);
    drive_ = addAction(view, "actionDrive", QStringLiteral("Drive and belt tension…"),
                       QKeySequence(Qt::CTRL | Qt::Key_D), [this] { openers_.drive(); });
    view->addSeparator();
    addAction(view, "actionMaterials", QStringLiteral("Material reference"), {},
              [this] { openers_.materials(); });
    addAction(view, "actionPortfolio", QStringLiteral("Portfolio"), {},
              [this] { openers_.portfolio(); });
}

void MainMenu::addHelpMenu(const WindowActions& actions) {
    QMenu* help = bar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(actions.about);
    addAction(help, "actionGuide", QStringLiteral("User guide"), {}, [this] { openGuide(); });
    addAction(help, "actionReadme", QStringLiteral("README"), {}, [this] { openReadme(); });
    // Installed on the application, so key presses bound for the other windows reach eventFilter
    // too.
    QCoreApplication::instance()->installEventFilter(this);
}

namespace {

void present(ReadmeWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void MainMenu::openReadme() {
    // The QPointer turns null once the window is destroyed, and a new one is made then; a window
    // merely closed is shown again as it was left.
    if (readme_ == nullptr)
        readme_ = new ReadmeWindow(window_);
    present(readme_);
}

void MainMenu::openGuide() {
    if (guide_ == nullptr)
        guide_ = new ReadmeWindow(window_, Document::Guide);
    present(guide_);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, which holds only for key events. While a modal dialog is
    // open, F1 is left alone.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        QApplication::activeModalWidget() != nullptr)
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // F1 in the main window goes on to its own action, and in the guide there is nothing to open.
    // The README window is not excepted, so F1 there brings up the guide.
    if (window == window_ || window == guide_)
        return false;
    openGuide();
    // True ends the event here, before the focused widget sees it.
    return true;
}

void MainMenu::sayReportSaved(const QString& path) {
    // The folder is left out: "/tmp/belt.pdf" is announced as "belt.pdf".
    note_->say(QStringLiteral("Report saved as %1.").arg(QFileInfo(path).fileName()));
}

void MainMenu::saySummaryCopied() {
    note_->say(QStringLiteral("Summary copied to the clipboard."));
}

} // namespace beltsizer
