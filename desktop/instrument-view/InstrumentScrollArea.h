#pragma once

#include "InstrumentScales.h"
#include "ReadingPicture.h"
#include "Readings.h"

#include <QPoint>
#include <QScrollArea>
#include <optional>

class InstrumentView;

// The reading window's drawing (its widget, an InstrumentView) in a view
// that pans. Where the view is too small for the enlarged scale to be read
// (ReadableCloseUp.h), the drawing is made larger than the view and opens
// at the place the reading is read; it is then moved by dragging it, by the
// scroll bars and the wheel, and, once it has the focus, by the arrow keys.
// Otherwise the drawing fills the view, which takes no focus.
class InstrumentScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit InstrumentScrollArea(QWidget* parent = nullptr);

    // Shows the reading in the drawing, then pans to where it is read.
    void showReading(Instrument instrument, Decimal reading, Jaws jaws = Jaws::OnCylinder);

    // The same without panning: the instrument moved by the student, who
    // keeps looking where they look.
    void redrawReading(Instrument instrument, Decimal reading, Jaws jaws = Jaws::OnCylinder);

    // Whether the drawing is larger than the view.
    bool isPanned() const { return panned_; }

    // While the student sets the instrument, a drag in the drawing and the
    // arrow and page keys are theirs (the window filters them): the view
    // takes the focus, and pans by its scroll bars and the wheel only.
    void setSettingMode(bool setting);
    bool isSettingMode() const { return settingMode_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    InstrumentView* drawing() const;
    // Sizes the drawing for the view; pans to the reading when the size
    // changed, or when `newReading`.
    void fitDrawing(bool newReading);
    void panToReading();

    bool panned_ = false;
    bool panPending_ = false;
    bool settingMode_ = false;
    std::optional<QPoint> dragFrom_;
};
