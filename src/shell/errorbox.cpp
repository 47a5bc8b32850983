// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/errorbox.h"

#include "numbers/errortext.h"
#include "shell/application.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWidget>

namespace beltsizer {

QString errorBoxText(const QString& message) {
    return QString::fromStdString(errorBoxMessage(message.toStdString()));
}

namespace {

// The most lines of message the box shows; a longer message loses its middle on screen.
constexpr int kMostLines = 12;

QString applicationTitle() {
    if (auto* application = qobject_cast<Application*>(QCoreApplication::instance()))
        return application->title();
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

// The lines `text` takes when laid out in `width` pixels, breaking at spaces where it can
// and anywhere else where it must, as a text field's own texts have no spaces. Past
// kMostLines + 1 lines the rest is not laid out.
QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() <= kMostLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Whether the box shows `text` whole and within `width` as the toolkit lays it out: broken
// at spaces only, no word wider than the width, no more lines than the box shows.
bool fitsAsItIs(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && fits; line = layout.createLine()) {
        line.setLineWidth(width);
        fits = line.naturalTextWidth() <= width && ++lines <= kMostLines;
    }
    layout.endLayout();
    return fits;
}

// `text` with its middle replaced by "…", as much of its two ends kept as fits in the
// lines the box shows; cut between characters as the user sees them.
QString elidedInTheMiddle(const QString& text, const QFont& font, int width) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    auto atCharacter = [&characters](qsizetype position) {
        characters.setPosition(position);
        if (!characters.isAtBoundary())
            characters.toPreviousBoundary();
        return characters.position();
    };
    auto shortened = [&](qsizetype kept) {
        const qsizetype head = atCharacter((kept + 1) / 2);
        const qsizetype tail = atCharacter(text.size() - kept / 2);
        return text.left(head) + QChar(0x2026) + text.mid(tail);
    };
    qsizetype fitting = 0;
    // Looking at no more than a character a pixel keeps the search short at any length.
    qsizetype tooMany = qMin(text.size(), qsizetype{kMostLines} * width);
    while (tooMany - fitting > 1) {
        const qsizetype kept = fitting + (tooMany - fitting) / 2;
        if (wrappedLines(shortened(kept), font, width).size() <= kMostLines)
            fitting = kept;
        else
            tooMany = kept;
    }
    return shortened(fitting);
}

// The toolkit's box sizes itself to the message's longest word and longest line: a long
// text without spaces would run off the screen. Such a message is shown broken into lines
// at the width the box gives a long message, and without its middle when it would take
// more lines than fit; the box's text, which Ctrl+C copies, stays the whole message.
void fitMessageToScreen(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || box.layout() == nullptr)
        return;
    const QScreen* screen = box.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 800;
    const int width = qMin(500, screenWidth / 2); // the width the toolkit gives long messages
    const QFont font = label->font();
    if (fitsAsItIs(text, font, width))
        return;

    QStringList lines = wrappedLines(text, font, width);
    if (lines.size() > kMostLines)
        lines = wrappedLines(elidedInTheMiddle(text, font, width), font, width);
    auto* shown = new QLabel(lines.join(QLatin1Char('\n')), &box);
    shown->setObjectName(QStringLiteral("errorBoxShownText"));
    shown->setTextFormat(Qt::PlainText);
    shown->setFont(font);
    shown->setAlignment(label->alignment());
    shown->setContentsMargins(label->contentsMargins());
    shown->setAccessibleName(text);
    delete box.layout()->replaceWidget(label, shown);
    label->hide();
}

} // namespace

void showErrorBox(const QString& message) {
    // The box belongs to the window that was active, so it comes up on that window's
    // monitor; with no active window, on the monitor under the mouse.
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr)
        active = QApplication::activeWindow();

    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok, active);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (active == nullptr) {
        if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
            box.setScreen(screen);
    }
    fitMessageToScreen(box, box.text());
    // Ctrl+C copies the message as it is worded, also where the screen shows it shortened.
    const QShortcut copy(QKeySequence::Copy, &box,
                         [&box] { QGuiApplication::clipboard()->setText(box.text()); });
    box.exec();
    // The keyboard goes back to the window the box came from, whatever the window
    // manager does.
    if (active != nullptr && active->isVisible())
        active->activateWindow();
}

} // namespace beltsizer
