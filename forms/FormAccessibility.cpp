/*
 * Registers a factory that gives widgets of the two form classes the Window role in the
 * accessibility tree.
 */
#include "FormAccessibility.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
    if ((className == QLatin1String("TForm1") || className == QLatin1String("TForm2")) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    // Null lets Qt go on to its other factories and to the object's base class names.
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(FormInterface);
        return true;
    }();
    (void)installed;
}
