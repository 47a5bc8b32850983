// SPDX-License-Identifier: GPL-3.0-or-later
// The README, rendered inside the program: the user's guide is there even where no web
// browser or Markdown viewer is installed. The text travels inside the program, so it is
// always the one of the version running.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace beltsizer {

// The README's Markdown as shown: pictures (which are not installed) give way to their
// descriptions.
QString readmeMarkdown();

class ReadmeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReadmeWindow(QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace beltsizer
