#include "FormDesign.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kFontPixelSize = "fontPixelSize";
const char* const kAutoSize = "autoSize";

// The first of the face and its stand-ins that is installed. A font asked
// for by a face the font database lacks costs a fontconfig search for
// stand-ins each time it is first used at a size or weight.
QString InstalledFace(const QString& face, const QStringList& installed) {
    for (const QString& candidate : FaceFamilies(face)) {
        for (const QString& family : installed) {
            // "Family [Foundry]" where several foundries make a face of that name.
            if (family.compare(candidate, Qt::CaseInsensitive) == 0 ||
                family.startsWith(candidate + QStringLiteral(" ["), Qt::CaseInsensitive)) {
                return candidate;
            }
        }
    }
    return face;
}

void ApplyFont(QWidget* widget, const QStringList& installed) {
    const QVariant pixelSize = widget->property(kFontPixelSize);
    if (!pixelSize.isValid()) {
        return;
    }
    QFont font = widget->font();
    font.setFamily(InstalledFace(font.families().value(0, font.family()), installed));
    font.setPixelSize(pixelSize.toInt());
    widget->setFont(font);
}

// Sizes a label to its text whenever it is shown, and so not before: a
// window made hidden loads no font for it.
class SizeToTextWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->adjustSize();
        }
        return false;
    }
};

void ApplyAutoSize(QWidget* widget) {
    if (widget->property(kAutoSize).toBool()) {
        widget->installEventFilter(new SizeToTextWhenShown(widget));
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
    // substituted one.
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    const QStringList installed = QFontDatabase::families();
    ApplyFont(form, installed);
    for (QWidget* child : children) {
        ApplyFont(child, installed);
    }
    for (QWidget* child : children) {
        ApplyAutoSize(child);
        ApplyEditBoxHeight(child);
    }
}
