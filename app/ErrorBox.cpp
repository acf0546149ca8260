/*
 * Shows an application-modal error box and returns once it is closed.
 */
#include "ErrorBox.h"

#include <QMessageBox>

QString ErrorBoxText(const QString& message)
{
    // Letters and digits sort above '.' and gain one; '!' and '.' itself do not.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& caption, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, caption, ErrorBoxText(message), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
