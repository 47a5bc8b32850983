// SPDX-License-Identifier: GPL-3.0-or-later
// A page of the material reference: its picture, with the chosen row and the row under the
// mouse marked over it.
#pragma once

#include "widgets/picturebox.h"

#include <QRectF>

namespace beltsizer {

class MaterialPage : public PictureBox {
    Q_OBJECT
public:
    explicit MaterialPage(QWidget* parent = nullptr);

    // The bands to mark, in the picture's pixels; an empty rectangle marks nothing.
    void setHighlight(const QRectF& chosen, const QRectF& pointed);
    QRectF chosenBand() const { return chosen_; }
    QRectF pointedBand() const { return pointed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF chosen_;
    QRectF pointed_;
};

} // namespace beltsizer
