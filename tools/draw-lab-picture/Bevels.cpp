/*
 * Builds its edges from nested rings one pixel thick, each drawn on a rectangle one pixel smaller
 * all round than the last. Light colours at the top left and dark ones at the bottom right make a
 * surface stand out; the reverse presses it in. Later painting covers earlier, so faces go down
 * before their rings, and the scroll bar's track before its buttons and thumb.
 */
#include "Bevels.h"

#include <QPolygon>

namespace {

const QColor kHighlight{255, 255, 255};
const QColor kLight{227, 227, 227};
const QColor kFace{212, 208, 200};
const QColor kShadow{128, 128, 128};
const QColor kDarkShadow{64, 64, 64};

// One ring of a bevel: `topLeft` along the top and left edges, `bottomRight`
// along the others.
void Ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The top and left strips stop one pixel short, which leaves the top right and bottom left
    // corners to the `bottomRight` colour.
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

void RaisedButton(QPainter& painter, const QRect& r) {
    painter.fillRect(r, kFace);
    Ring(painter, r, kLight, kDarkShadow);
    Ring(painter, r.adjusted(1, 1, -1, -1), kHighlight, kShadow);
}

void Arrow(QPainter& painter, const QRect& button, bool up) {
    const QPoint c = button.center();
    const int dy = up ? -1 : 1;
    // `dy` flips the triangle about the centre: for an up arrow centred at y = 10 the base lies at
    // 12 and the tip at 8.
    const QPolygon triangle{QPoint(c.x() - 4, c.y() - 2 * dy), QPoint(c.x() + 4, c.y() - 2 * dy),
                            QPoint(c.x(), c.y() + 2 * dy)};
    painter.save();
    // Without antialiasing so small a triangle keeps hard pixel edges; the caller's setting comes
    // back with restore().
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.restore();
}

} // namespace

void DrawRaisedFrame(QPainter& painter, const QRect& frame) {
    painter.fillRect(frame, Qt::white);
    Ring(painter, frame, kHighlight, kDarkShadow);
    Ring(painter, frame.adjusted(1, 1, -1, -1), kLight, kShadow);
    Ring(painter, frame.adjusted(2, 2, -2, -2), kHighlight, QColor(190, 190, 190));
}

void DrawSunkenEdge(QPainter& painter, const QRect& area) {
    Ring(painter, area, kShadow, kHighlight);
    Ring(painter, area.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}

void DrawVerticalScrollBar(QPainter& painter, const QRect& bar) {
    // The track is the usual dither of face colour and white.
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x <= bar.right(); ++x) {
            painter.fillRect(x, y, 1, 1, (x + y) % 2 == 0 ? kHighlight : kFace);
        }
    }

    const int side = bar.width();
    const QRect upButton(bar.left(), bar.top(), side, side);
    // bottom() is the last row inside the bar, hence the + 1: in a bar of rows 0 to 99 and a side
    // of 17, the button takes rows 83 to 99.
    const QRect downButton(bar.left(), bar.bottom() - side + 1, side, side);
    RaisedButton(painter, upButton);
    RaisedButton(painter, downButton);
    Arrow(painter, upButton, true);
    Arrow(painter, downButton, false);

    // The rows strictly between the buttons: with the up button ending at row 16 and the down
    // button starting at 83, 83 - 16 - 1 = 66.
    const int track = downButton.top() - upButton.bottom() - 1;
    // Multiplied before it is divided, as 3 / 5 in integers is 0: a track of 66 gives a thumb of
    // 39 rows.
    const QRect thumb(bar.left(), upButton.bottom() + 1, side, track * 3 / 5);
    RaisedButton(painter, thumb);
}
