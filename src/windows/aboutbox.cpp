// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutbox.h"

#include "beltsizer_version.h"
#include "driveview/drivetext.h"
#include "report/reporttexts.h"
#include "widgets/fittingscrollarea.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace beltsizer {

namespace {

// The README installed with the program; its section "How the sizing works" describes
// the model.
constexpr char kModelAddress[] = "file://" BELTSIZER_README_PATH "#how-the-sizing-works";

// Builds the keyboard list in a fixed order: Enter, the window's own actions, the other actions
// below it, then keys written out by hand. Each line is the keys, a tab, what they do and a line
// end.
QString shortcutLines(const QWidget* window) {
    QString lines;
    const auto line = [&lines](const QString& keys, const QString& what) {
        lines += keys + QLatin1Char('\t') + what + QLatin1Char('\n');
    };
    line(QStringLiteral("Enter"), QStringLiteral("Calc."));
    for (const QAction* action : window->actions()) {
        // An action without a shortcut is left out. The ampersands that mark mnemonics are
        // stripped from the text, so "&Quit" is listed as "Quit".
        if (!action->shortcut().isEmpty())
            line(action->shortcut().toString(QKeySequence::NativeText),
                 action->text().remove(QLatin1Char('&')));
    }
    // The menu bar's own keys (Quit, the drive window).
    const QList<QAction*> own = window->actions();
    // findChildren searches the whole object tree under the window, so it can also return actions
    // already listed above. The check against own keeps those from appearing twice.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && !own.contains(action))
            line(action->shortcut().toString(QKeySequence::NativeText),
                 action->text().remove(QLatin1Char('&')));
    }
    // These keys are plain text, not read from an action, so a change in how they are handled must
    // be repeated here by hand.
    line(QStringLiteral("Tab"), QStringLiteral("next field"));
    line(QStringLiteral("Escape"),
         QStringLiteral("closes the material reference and the portfolio"));
    line(QStringLiteral("F1"), QStringLiteral("in the other windows: the user's guide"));
    return lines;
}

QString driveModelLines() {
    QString text = QStringLiteral(
        "The drive model (ISO 5048 / DIN 22101)\n"
        "The drive window works out the resistances along the conveyor (main, secondary, "
        "slope and special), the peripheral force and the power at the drive pulley and of "
        "the motor, the belt tensions T1, T2 and T3 (the slack side raised until the belt "
        "grips the pulley and keeps its sag), the take-up mass and the belt strength, by the "
        "method of ISO 5048 and DIN 22101. Inputs left empty take published defaults, or "
        "estimates where the makers' figures are wanted. Sources:\n");
    for (const QString& source : driveModelSources())
        text += QStringLiteral("\u2022 ") + source + QLatin1Char('\n');
    return text;
}

} // namespace

// Joins the sections in reading order. The two-argument arg() fills %1 and %2 in one pass, so a
// percent sign in the version is not taken for a placeholder.
QString aboutText(const QWidget* window) {
    QString text =
        QStringLiteral("beltsizer %1 (%2)\n"
                       "Sizing of troughed belt conveyors.\n\n"
                       "Licence: GPL-3.0-or-later. beltsizer is free software: you "
                       "may share and change it under the terms of the GNU General "
                       "Public License, version 3 or any later version. It comes "
                       "with no warranty.\n\n")
            .arg(QStringLiteral(BELTSIZER_VERSION), QStringLiteral(BELTSIZER_RELEASE_DATE));
    text += QStringLiteral("The model (README, \"How the sizing works\": %1)\n")
                .arg(QString::fromLatin1(kModelAddress));
    text += modelParagraph() + QStringLiteral("\n\nSources of the material data\n");
    for (const QString& source : materialSources())
        text += QStringLiteral("\u2022 ") + source + QLatin1Char('\n');
    // The last source already ends its line, so this extra line end makes the blank line before
    // the drive model.
    text += QLatin1Char('\n') + driveModelLines();
    text += QStringLiteral("\nKeyboard\n") + shortcutLines(window);
    // Drops the line end that the last shortcut line leaves behind.
    return text.trimmed();
}

// The window is both the dialog's parent and the source of the shortcuts. The text is built once,
// here, so a shortcut changed later shows only in a new box.
AboutBox::AboutBox(QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About beltsizer"));
    auto* layout = new QVBoxLayout(this);

    auto* body = new QLabel(aboutText(window));
    body->setObjectName(QStringLiteral("aboutText"));
    // Keeps Qt from guessing the format and reading the text as rich text.
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A word-wrapped label does not tell the dialog's layout its height for a width.
    body->setMinimumWidth(560);
    // Measured with the text and word wrap already set; measured earlier, the height would not fit
    // the wrapped lines.
    body->setMinimumHeight(body->heightForWidth(560));
    // On a screen too small for the whole text, the text scrolls and Close stays in reach.
    auto* scroll = new FittingScrollArea(body, this);
    scroll->setObjectName(QStringLiteral("aboutScroll"));
    // The stretch of 1 gives spare height to the text, not to the link or the button.
    layout->addWidget(scroll, 1);

    auto* link = new QLabel(this);
    link->setObjectName(QStringLiteral("aboutLink"));
    link->setText(QStringLiteral("<a href=\"%1\">The model in the README</a>")
                      .arg(QString::fromLatin1(kModelAddress)));
    // The README in the program's own window: a browser may not be there.
    link->setOpenExternalLinks(false);
    // accept() comes first, so the box is already hidden when receivers of readmeWanted run.
    connect(link, &QLabel::linkActivated, this, [this] {
        accept();
        emit readmeWanted();
    });
    layout->addWidget(link);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected for it; following the link ends
    // with Accepted instead.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The whole text without scrolling: Qt would open the box at two thirds of the screen.
    resize(sizeHint());
}

} // namespace beltsizer
