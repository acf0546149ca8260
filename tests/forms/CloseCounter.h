#pragma once

#include <QEvent>
#include <QObject>

// Counts the close events a window receives, as an event filter.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            ++closes;
        }
        return false;
    }
};
