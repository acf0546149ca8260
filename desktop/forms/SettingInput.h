#pragma once

#include <QObject>

class InstrumentScrollArea;
class InstrumentSetting;
class InstrumentView;

// The student's hands on the reading window's drawing while they set the
// instrument: a drag with the mouse, or a finger (Qt gives a touch that
// nothing takes as a mouse drag), moves the slider or turns the thimble;
// the arrow keys step a division, Page Up and Page Down a page, Home and
// End go to the range's ends. How far is the lesson's (InstrumentSetting.h).
class SettingInput : public QObject {
    Q_OBJECT

public:
    SettingInput(InstrumentScrollArea* scroller, InstrumentView* view, QObject* parent);

    // The setting the drawing moves; null when the student is not setting.
    void setSetting(InstrumentSetting* setting);

signals:
    // The instrument reads another value.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dragEvent(QEvent* event);
    bool keyEvent(QEvent* event);

    InstrumentScrollArea* scroller_;
    InstrumentView* view_;
    InstrumentSetting* setting_ = nullptr;
};
