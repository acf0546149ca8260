#include "FormDesign.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kFontPixelSize = "fontPixelSize";
const char* const kAutoSize = "autoSize";

void ApplyFont(QWidget* widget) {
    const QVariant pixelSize = widget->property(kFontPixelSize);
    if (!pixelSize.isValid()) {
        return;
    }
    QFont font = widget->font();
    font.setFamilies(FaceFamilies(font.families().value(0, font.family())));
    font.setPixelSize(pixelSize.toInt());
    widget->setFont(font);
}

void ApplyAutoSize(QWidget* widget) {
    if (widget->property(kAutoSize).toBool()) {
        widget->adjustSize();
    }
}

// Above and below the text of a single-line edit box: its sunken border and
// margins.
constexpr int kEditBoxFrameHeight = 8;

void ApplyEditBoxHeight(QWidget* widget) {
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        widget->resize(widget->width(),
                       QFontMetrics(widget->font()).height() + kEditBoxFrameHeight);
    }
}

} // namespace

QStringList FaceFamilies(const QString& face) {
    // Liberation Sans and Liberation Sans Narrow share Arial's metrics; DejaVu
    // Sans is Debian's default sans, and its bold is the heaviest sans there.
    // Debian 13's Liberation fonts have no narrow face any more: there Nimbus
    // Sans Narrow, with Helvetica Narrow's metrics, stands in.
    static const QHash<QString, QStringList> substitutes = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Arial Narrow"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")}},
        {QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans")}},
    };
    return QStringList{face} + substitutes.value(face);
}

void ApplyFormDesign(QWidget* form) {
    // Parents first, so children that keep the inherited face get the
    // substituted one; sizing to text comes after every font is final.
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    ApplyFont(form);
    for (QWidget* child : children) {
        ApplyFont(child);
    }
    for (QWidget* child : children) {
        ApplyAutoSize(child);
        ApplyEditBoxHeight(child);
    }
}
