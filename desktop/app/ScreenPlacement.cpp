/*
 * Halves the space left over on each axis, so 1920 less 800 gives 560; an oversized window starts
 * at 0.
 */
#include "ScreenPlacement.h"

#include <algorithm>

QPoint CentredPosition(QSize screenSize, QSize outerSize) {
    return {std::max(0, (screenSize.width() - outerSize.width()) / 2),
            std::max(0, (screenSize.height() - outerSize.height()) / 2)};
}
