#pragma once

#include "Canvas.h"
#include "Geometry.h"
#include "Path.h"

#include <functional>
#include <vector>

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
        Transform transform; // model millimetres to pixels
        bool cutLeft = false;
        bool cutRight = false;
    };

    // `wanted` lists the stretches to show; when the whole span from the
    // first to the last is no longer than `wholeUpTo` millimetres it is
    // shown unbroken, and otherwise stretches closer than `mergeGap` are
    // joined.
    ShortenedView(std::vector<Stretch> wanted, double top, double bottom, const Rect& area,
                  double wholeUpTo, double mergeGap);

    double scale() const { return scale_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

    // Calls `draw` once per piece, in model coordinates, then lays bare paper
    // over the gaps between the pieces and draws the break lines across
    // `material` (model coordinates).
    void paint(Canvas& canvas, const std::function<void(Canvas&)>& draw,
               const Path& material) const;

private:
    std::vector<Point> breakLine(const Piece& piece, double x) const;

    std::vector<Piece> pieces_;
    double top_;
    double bottom_;
    double scale_ = 1.0;
};
