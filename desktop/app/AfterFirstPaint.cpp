#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Qt paints a widget window while it handles the window's exposure, so an
// event posted from here is delivered once the paint has been flushed.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> call)
        : QObject(window)
        , call_(std::move(call)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }

    void customEvent(QEvent* /*event*/) override {
        call_();
        deleteLater();
    }

private:
    std::function<void()> call_;
};

} // namespace

void CallAfterFirstPaint(QWidget* window, std::function<void()> call) {
    new FirstExposure(window->windowHandle(), std::move(call));
}
