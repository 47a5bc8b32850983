// SPDX-License-Identifier: GPL-3.0-or-later
// The portfolio: the maker's ten fields of work as a picture gallery. Ten thumbnails with
// Persian titles and English subtitles; a picture once shown fills the viewing area and
// stays there, and the up and down arrows step through the ten pictures in a ring. The
// hidden index field holds the number of the picture on view ("0" before the first).
#pragma once

#include "ui_Unit3.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <array>

namespace beltsizer {
class PictureBox;
class UnicodeLabel;
} // namespace beltsizer

// One field of work: its number, its picture control (the thumbnail, which is also what
// gets enlarged), where the thumbnail lies (as laid out, before any enlarging), and the two
// labels captioning it.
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

    explicit TForm3(QWidget* parent = nullptr);
    TForm3(const TForm3&) = delete;
    TForm3& operator=(const TForm3&) = delete;

    const std::array<PortfolioEntry, kEntryCount>& entries() const { return entries_; }

    // Enlarges entry k's picture over the viewing area, on top of everything, and
    // copies its captions into the header.
    void showPicture(int k);

public slots:
    // The index text changed: "1" to "10" show that picture, any other text nothing.
    void Edit1Change();
    // A click on an entry's picture: the index set to its number, and the picture shown
    // (again, if the index named it already). One handler per entry, named by its picture.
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
    // Next picture: the index one up, round the ring (see nextIndex).
    void BitBtn1Click();
    // Previous picture: the index one down, round the ring (see nextIndex).
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void imageClick(int k);
    void stepIndex(int step);

    Ui::TForm3 ui;
    std::array<PortfolioEntry, kEntryCount> entries_{};
};

namespace beltsizer {

// The texts the gallery index takes, in order, when an arrow steps it by `step` (1 next,
// -1 previous): the stepped number, then, if that left the ring of pictures, the picture
// the ring goes round to. Next from the last picture goes round to the first; previous
// from the first, or from none shown yet ("0"), to the last. Each text set fires the
// index's change handler, so the texts in between are part of the behaviour.
QStringList nextIndex(const QString& index, int step);

} // namespace beltsizer
