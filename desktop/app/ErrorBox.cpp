#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

// The window the box is given to: the box is then kept above it, and so
// above the rest of the program, even when that window stays on top. A
// window that stays on top comes first, then the active one, then any shown.
QWidget* WindowToStayAbove() {
    QWidget* chosen = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            return window;
        }
        if (chosen == nullptr || window == QApplication::activeWindow()) {
            chosen = window;
        }
    }
    return chosen;
}

} // namespace

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, ErrorBoxText(message), QMessageBox::Ok,
                    WindowToStayAbove());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
