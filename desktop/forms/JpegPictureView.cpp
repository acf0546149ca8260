#include "JpegPictureView.h"

#include "HandlerGuard.h"
#include "JpegDecoder.h"

#include <QFile>
#include <QPainter>
#include <exception>
#include <stdexcept>

JpegPictureView::JpegPictureView(QWidget* parent)
    : QWidget(parent) {
    // paintEvent covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void JpegPictureView::setPictureFile(const QString& path) {
    pictureFile_ = path;
    picture_ = QImage();
    decodeTried_ = false;
    update();
}

void JpegPictureView::paintEvent(QPaintEvent* /*event*/) {
    decodeOnce();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, picture_);
}

void JpegPictureView::decodeOnce() {
    if (decodeTried_) {
        return;
    }
    // Set first: a picture that cannot be decoded is reported once, not on
    // every paint.
    decodeTried_ = true;
    try {
        QFile file(pictureFile_);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(
                QStringLiteral("Не удалось прочитать рисунок %1").arg(pictureFile_).toStdString());
        }
        picture_ = DecodeJpeg(file.readAll());
    } catch (...) {
        // The error box is modal: it must not open inside a paint, so the
        // failure is reported once the paint is over.
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { HandleException(error); },
            Qt::QueuedConnection);
    }
}
