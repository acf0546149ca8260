#pragma once

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <functional>

// A long instrument drawn whole when it fits, or else with the stretches
// nobody reads cut out, as on an engineering drawing: the stretches that
// matter (the jaws, the slider, the beam's end) are laid side by side at one
// scale, with wavy break lines where the model was cut. Model x runs along
// the instrument, model y across it.
class ShortenedView {
public:
    struct Stretch {
        double from = 0.0;
        double to = 0.0;
    };
    struct Piece {
        Stretch model;
        QTransform transform; // model millimetres to pixels
        bool cutLeft = false;
        bool cutRight = false;
    };

    // `wanted` lists the stretches to show; when the whole span from the
    // first to the last is no longer than `wholeUpTo` millimetres it is
    // shown unbroken, and otherwise stretches closer than `mergeGap` are
    // joined.
    ShortenedView(QList<Stretch> wanted, double top, double bottom, const QRectF& area,
                  double wholeUpTo, double mergeGap);

    double scale() const { return scale_; }

    // Calls `draw` once per piece, in model coordinates clipped to the piece,
    // then draws the break lines across `material` (model coordinates).
    void paint(QPainter& painter, const std::function<void(QPainter&)>& draw,
               const QPainterPath& material) const;

private:
    QPainterPath clipOf(const Piece& piece) const;

    QList<Piece> pieces_;
    double top_;
    double bottom_;
    double scale_ = 1.0;
};
