/*
 * Renders SVG text with a renderer built for each call, once the font substitution its lettering
 * needs is registered.
 */
#include "SvgPainting.h"

#include "Lettering.h"

#include <QFont>
#include <QStringList>
#include <QSvgRenderer>

void InstallLetteringFamilies() {
    // A function-local static is initialised once, even when first calls coincide, so later calls
    // add no second substitution.
    static const bool installed = [] {
        QStringList families;
        for (const std::string_view family : kLetteringFamilies) {
            families.append(
                QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
        }
        QFont::insertSubstitutions(QString::fromStdString(LetteringFamilyList()), families);
        return true;
    }();
    (void)installed;
}

void PaintSvg(QPainter& painter, std::string_view svg, const QRectF& target) {
    InstallLetteringFamilies();
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    renderer.render(&painter, target);
}
