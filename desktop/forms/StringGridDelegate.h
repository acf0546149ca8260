#pragma once

#include <QStyledItemDelegate>

class StringGrid;

// Paints a StringGrid cell the way a classic string grid does: fixed cells in
// the button-face colour with a raised inner edge, the others in the window
// background (or the highlight when selected and not current), the text 2 px
// in from the cell's top-left corner and clipped to it, and the grid lines to
// the cell's right and bottom: black for fixed cells, silver for the others.
class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit StringGridDelegate(StringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    StringGrid* grid_;
};
