/*
 * Creates both forms but shows only the first, centred on the primary screen by its outer size;
 * the caller runs the event loop afterwards.
 */
#include "StartUp.h"

#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>

void StartUp(TApplication& application) {
    // Must come before the lines that use Form1.
    application.createForm(Form1);
    const QSize outerSize = kNameWindowFrame.size();
    SetOuterFrame(Form1, QRect(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                               outerSize),
                               outerSize));
    Form1->show();
    application.createForm(Form2);
}
