/*
 * Gives Qt's accessibility layer a factory that picks a role by class name: window for the two
 * forms, graphic for the drawing.
 */
#include "FormAccessibility.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* const widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TForm1") || className == QLatin1String("TForm2")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("InstrumentView")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    // Null declines the object, which leaves it to Qt's other factories.
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    // The static's initialiser runs on the first call only, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(FormInterface);
        return true;
    }();
    (void)installed;
}
