// SPDX-License-Identifier: GPL-3.0-or-later
// The portfolio: the maker's ten fields of work as a picture gallery. Ten thumbnails with
// Persian titles and English subtitles; a picture once shown fills the viewing area and
// stays there, and the up and down arrows step through the ten pictures in a ring. The
// hidden index field holds the number of the picture on view ("0" before the first).
#pragma once

#include <QPoint>
#include <QSize>
#include <QDialog>

#include <array>

namespace Ui {
class TForm3;
}

namespace beltsizer {
class PictureBox;
class UnicodeLabel;
} // namespace beltsizer

// One field of work: its number, its picture control (the thumbnail, which is also what
// gets enlarged), where the thumbnail lies, and the two labels captioning it.
struct PortfolioEntry {
    int index = 0;
    beltsizer::PictureBox* picture = nullptr;
    QPoint thumbnailAt;
    beltsizer::UnicodeLabel* title = nullptr;
    beltsizer::UnicodeLabel* subtitle = nullptr;
};

class TForm3 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 10;
    static constexpr QPoint kViewingAreaAt{8, 8};
    static constexpr QSize kViewingAreaSize{425, 313};
    static constexpr QSize kThumbnailSize{49, 41};

    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;
    TForm3(const TForm3&) = delete;
    TForm3& operator=(const TForm3&) = delete;

    const std::array<PortfolioEntry, kEntryCount>& entries() const { return entries_; }

    // Enlarges entry k's picture over the viewing area, on top of everything, and
    // copies its captions into the header.
    void showPicture(int k);

public slots:
    // The index text changed: "1" to "10" show that picture, any other text nothing.
    void Edit1Change();
    void Image1Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    // Next picture: the index one up, "11" going round to "1".
    void BitBtn1Click();
    // Previous picture: the index one down, "-1" and "0" going round to "10".
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void imageClick(int k);
    void setIndexText(const QString& text);

    Ui::TForm3* ui;
    std::array<PortfolioEntry, kEntryCount> entries_{};
};
