/*
 * Paints one grid cell at a time, its share of the grid lines included. The rectangle from the
 * view covers cell and line; paint() draws the lines at its right and bottom, then fills the
 * smaller rectangle left over and puts the text and the focus rectangle inside it. Whether a cell
 * is fixed or current is asked of the grid, and that decides the colours.
 */
#include "StringGridDelegate.h"

#include "StringGrid.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int kTextOffset = 2;

// Silver lines vanish on a silver window background; grey then.
QColor LineColor(const QPalette& palette) {
    const QColor silver(192, 192, 192);
    return palette.color(QPalette::Base).rgb() == silver.rgb() ? QColor(128, 128, 128) : silver;
}

// right() and bottom() are the last pixels inside a QRect: for a rectangle from 0 with width 65,
// right() is 64 and the line fills column 64.
void DrawGridLines(QPainter* painter, const QRect& cellWithLines, const QColor& color) {
    const int line = StringGrid::kGridLineWidth;
    painter->fillRect(
        QRect(cellWithLines.right() - line + 1, cellWithLines.top(), line, cellWithLines.height()),
        color);
    painter->fillRect(
        QRect(cellWithLines.left(), cellWithLines.bottom() - line + 1, cellWithLines.width(), line),
        color);
}

// The light edges stop one pixel short and the shadow is drawn after them at full length, so the
// top right and bottom left corners are dark.
void DrawRaisedEdge(QPainter* painter, const QRect& cell, const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width() - 1, 1), light);
    painter->fillRect(QRect(cell.left(), cell.top(), 1, cell.height() - 1), light);
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shadow);
    painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), shadow);
}

// Every other pixel along the cell's edges, like the classic focus rectangle.
void DrawDottedFocusRect(QPainter* painter, const QRect& cell, const QColor& color) {
    // Width 0 is a pen one pixel wide at any scale, which makes the dashes one pixel on, one off.
    QPen pen(color, 0);
    pen.setDashPattern({1, 1});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // An outline drawn with such a pen reaches one pixel beyond the rectangle's size, hence the
    // cut at the right and bottom.
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
}

} // namespace

StringGridDelegate::StringGridDelegate(StringGrid* grid)
    : QStyledItemDelegate(grid)
    , grid_(grid) {}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const bool fixed = grid_->isFixed(index);
    const bool current = index == grid_->currentIndex();
    // The current cell keeps the plain background even inside a selection, which tells it apart
    // from the rest.
    const bool highlighted = !fixed && !current && option.state.testFlag(QStyle::State_Selected);
    const int line = StringGrid::kGridLineWidth;
    const QRect cell = option.rect.adjusted(0, 0, -line, -line);

    // The view uses the same painter for the other cells, so the pen, font and clip set below must
    // be undone.
    painter->save();
    DrawGridLines(painter, option.rect, fixed ? QColor(Qt::black) : LineColor(palette));
    if (fixed) {
        painter->fillRect(cell, palette.button());
        DrawRaisedEdge(painter, cell, palette);
    } else {
        painter->fillRect(cell, highlighted ? palette.highlight() : palette.base());
    }

    const QPalette::ColorRole textRole = fixed         ? QPalette::ButtonText
                                         : highlighted ? QPalette::HighlightedText
                                                       : QPalette::Text;
    // Keeps a long text out of the neighbouring cells. Set after the grid lines, which lie outside
    // this rectangle and would be cut off.
    painter->setClipRect(cell);
    painter->setFont(option.font);
    painter->setPen(palette.color(textRole));
    painter->drawText(cell.adjusted(kTextOffset, kTextOffset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());

    if (current && option.state.testFlag(QStyle::State_HasFocus)) {
        DrawDottedFocusRect(painter, cell, palette.color(QPalette::Text));
    }
    painter->restore();
}
