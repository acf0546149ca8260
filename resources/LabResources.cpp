/*
 * Builds Qt resource paths, which the leading colon marks as compiled-in data.
 */
#include "LabResources.h"

namespace lab_resources {

QString PicturePath() {
    return QStringLiteral(":/lab-picture.jpg");
}

QString IconPath(int size) {
    // Size 48 gives :/icons/cylinder-lab-48.png.
    return QStringLiteral(":/icons/cylinder-lab-%1.png").arg(size);
}

} // namespace lab_resources
