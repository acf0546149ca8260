/*
 * Builds the resource paths of the compiled-in images and gathers the icon from one file per size:
 * 48 gives ":/icons/cylinder-lab-48.png".
 */
#include "LabResources.h"

#include "version.h"

namespace lab_resources {

QString PicturePath() {
    return QStringLiteral(":/lab-picture.jpg");
}

QString IconPath(int size) {
    return QStringLiteral(":/icons/cylinder-lab-%1.png").arg(size);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(IconPath(size), QSize(size, size));
    }
    return icon;
}

} // namespace lab_resources
