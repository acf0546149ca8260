#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// Shows a JPEG picture at its natural size from the widget's top-left corner,
// neither stretched nor centred; what the picture does not cover shows the
// window colour. The file (usually a resource) is read and decoded once, on
// the first paint, so a window that is never shown never decodes it.
class JpegPictureView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit JpegPictureView(QWidget* parent = nullptr);

    QString pictureFile() const { return pictureFile_; }
    // Forgets the picture decoded so far; the next paint reads the new file.
    void setPictureFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void decodeOnce();

    QString pictureFile_;
    // Null until a paint has decoded the picture, and if decoding failed.
    QImage picture_;
    bool decodeTried_ = false;
};
