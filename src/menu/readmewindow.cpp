// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/readmewindow.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace beltsizer {

QString readmeMarkdown() {
    QFile file(QStringLiteral(":/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A picture linked to a file ("[![Sample](sample.png)](sample.pdf)") first, then the
    // plain ones.
    static const QRegularExpression linkedPicture(
        QStringLiteral(R"(\[!\[([^\]]*)\]\([^)]*\)\]\([^)]*\))"));
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\([^)]*\))"));
    text.replace(linkedPicture, QStringLiteral("*\\1*"));
    text.replace(picture, QStringLiteral("*\\1*"));
    return text;
}

ReadmeWindow::ReadmeWindow(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint),
      browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("readmeWindow"));
    setWindowTitle(QStringLiteral("beltsizer README"));
    setModal(false);
    browser_->setObjectName(QStringLiteral("readmeText"));
    // The README's links to files of the source tree (the sample report) lead nowhere
    // here and would replace the page with an empty one: only web addresses are opened,
    // by the desktop, and the page stays.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    browser_->setMarkdown(readmeMarkdown());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(buttons);
    // About 90 characters a line: the README's own width, with room for its tables.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(60 * em, 45 * fontMetrics().lineSpacing());
}

} // namespace beltsizer
