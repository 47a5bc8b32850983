// SPDX-License-Identifier: GPL-3.0-or-later
// The README and the user's guide, rendered inside the program: they are there even where
// no web browser or Markdown viewer is installed. The texts travel inside the program, so
// they are always those of the version running.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace beltsizer {

// Which text a window shows: the README (building and developing) or the user's guide
// (sizing a conveyor).
enum class Document { Readme, Guide };

// The document's Markdown as shown: pictures (which are not installed) give way to their
// descriptions, and a table of pictures alone is left out.
QString documentMarkdown(Document document);
// The README's.
QString readmeMarkdown();

class ReadmeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReadmeWindow(QWidget* owner, Document document = Document::Readme);

    QTextBrowser* browser() const { return browser_; }
    // Scrolls to the section under `heading`, as far as the text goes.
    void showSection(const QString& heading);

private:
    QTextBrowser* browser_;
};

} // namespace beltsizer
