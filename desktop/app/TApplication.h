#pragma once

#include <QApplication>
#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

// The application object. It owns the windows, treats the first one created
// as the main form, whose closing, in any way and even while it is hidden,
// ends the event loop, and shows every failure that reaches it in the error
// box.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Creates a window of class T and stores it in `reference`; the first
    // window created becomes the main form.
    template <typename T> void createForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        adopt(std::move(form));
    }

    // The error box for any exception; an Abort is dropped silently.
    void handleException(std::exception_ptr error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(std::unique_ptr<QWidget> form);

    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
};

extern TApplication* Application;
