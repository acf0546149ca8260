#include "IconGeometry.h"

namespace {

const QColor kGround{36, 73, 122};
const QColor kLitWindow{255, 214, 64};
const QColor kDarkWindow{22, 58, 110};

struct Building {
    QRectF body;
    QColor colour;
    int columns;
};

constexpr double kGroundTop = 232.0;

void AddBuilding(QList<IconShape>& shapes, const Building& b, int unlitSeed) {
    shapes.append({b.body, b.colour, 6.0});
    // A darker flat roof edge gives the blocks some depth at large sizes.
    shapes.append(
        {QRectF(b.body.left(), b.body.top(), b.body.width(), 8.0), b.colour.darker(130), 3.0});

    constexpr double kMargin = 12.0;
    constexpr double kGap = 9.0;
    const double width = (b.body.width() - 2 * kMargin - (b.columns - 1) * kGap) / b.columns;
    const double height = 17.0;
    // As many floors as fit above the ground strip.
    const int rows =
        static_cast<int>((kGroundTop - kGap - b.body.top() - 20.0 + kGap) / (height + kGap));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < b.columns; ++column) {
            const QRectF window(b.body.left() + kMargin + column * (width + kGap),
                                b.body.top() + 20.0 + row * (height + kGap), width, height);
            // A fixed scatter of unlit flats, so the icon looks inhabited, not printed.
            const bool lit = (row * 7 + column * 3 + unlitSeed) % 5 != 0;
            shapes.append({window, lit ? kLitWindow : kDarkWindow, 2.0});
        }
    }
}

} // namespace

QList<IconShape> IconShapes() {
    QList<IconShape> shapes;
    AddBuilding(shapes, {QRectF(14, 92, 84, 146), QColor(58, 126, 206), 2}, 1);
    AddBuilding(shapes, {QRectF(158, 118, 84, 120), QColor(66, 138, 220), 2}, 3);
    AddBuilding(shapes, {QRectF(84, 24, 88, 214), QColor(30, 92, 170), 3}, 0);
    shapes.append({QRectF(6, kGroundTop, 244, 16), kGround, 5.0});
    return shapes;
}
