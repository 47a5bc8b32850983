// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/readmewindow.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace beltsizer {

namespace {

// A table whose rows hold nothing but pictures shows nothing but their descriptions: it
// is left out, header and all.
QString withoutPictureTables(const QString& markdown) {
    static const QRegularExpression pictureCell(
        QStringLiteral(R"(^\s*\[?!\[[^\]]*\]\([^)]*\)(\]\([^)]*\))?\s*$)"));
    QStringList kept;
    QStringList table;
    bool picturesOnly = true;
    const auto endTable = [&] {
        if (!picturesOnly || table.size() < 3)
            kept += table;
        table.clear();
        picturesOnly = true;
    };
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('|'))) {
            endTable();
            kept.append(line);
            continue;
        }
        // The header and its rule say nothing of the rows.
        if (table.size() >= 2) {
            const QStringList cells = line.mid(1)
                                          .chopped(line.endsWith(QLatin1Char('|')) ? 1 : 0)
                                          .split(QLatin1Char('|'));
            for (const QString& cell : cells)
                picturesOnly = picturesOnly && pictureCell.match(cell).hasMatch();
        }
        table.append(line);
    }
    endTable();
    return kept.join(QLatin1Char('\n'));
}

QString resourceOf(Document document) {
    return document == Document::Guide ? QStringLiteral(":/docs/guide.md")
                                       : QStringLiteral(":/README.md");
}

} // namespace

QString documentMarkdown(Document document) {
    QFile file(resourceOf(document));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = withoutPictureTables(QString::fromUtf8(file.readAll()));
    // The licence's comment is for those who read the file.
    static const QRegularExpression comment(QStringLiteral(R"(<!--[^>]*-->\n?)"));
    text.remove(comment);
    // A picture linked to a file ("[![Sample](sample.png)](sample.pdf)") first, then the
    // plain ones.
    static const QRegularExpression linkedPicture(
        QStringLiteral(R"(\[!\[([^\]]*)\]\([^)]*\)\]\([^)]*\))"));
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\([^)]*\))"));
    text.replace(linkedPicture, QStringLiteral("*\\1*"));
    text.replace(picture, QStringLiteral("*\\1*"));
    return text;
}

QString readmeMarkdown() {
    return documentMarkdown(Document::Readme);
}

ReadmeWindow::ReadmeWindow(QWidget* owner, Document document)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint),
      browser_(new QTextBrowser(this)) {
    const bool guide = document == Document::Guide;
    setObjectName(guide ? QStringLiteral("guideWindow") : QStringLiteral("readmeWindow"));
    setWindowTitle(guide ? QStringLiteral("beltsizer user's guide")
                         : QStringLiteral("beltsizer README"));
    setModal(false);
    browser_->setObjectName(guide ? QStringLiteral("guideText") : QStringLiteral("readmeText"));
    // The README's links to files of the source tree (the sample report) lead nowhere
    // here and would replace the page with an empty one: only web addresses are opened,
    // by the desktop, and the page stays.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    browser_->setMarkdown(documentMarkdown(document));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(buttons);
    // About 90 characters a line: the README's own width, with room for its tables.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(60 * em, 45 * fontMetrics().lineSpacing());
}

void ReadmeWindow::showSection(const QString& heading) {
    const QTextCursor found = browser_->document()->find(heading);
    if (found.isNull())
        return;
    // The heading at the top of the view: to the end of the text first, then back to it.
    browser_->moveCursor(QTextCursor::End);
    browser_->setTextCursor(found);
    browser_->ensureCursorVisible();
}

} // namespace beltsizer
