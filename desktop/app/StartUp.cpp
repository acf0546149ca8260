#include "StartUp.h"

#include "AfterFirstPaint.h"
#include "LabResources.h"
#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>

void StartUp(TApplication& application) {
    application.createForm(Form1);
    const QSize outerSize = kNameWindowFrame.size();
    SetOuterFrame(Form1, QRect(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                               outerSize),
                               outerSize));
    Form1->show();
    // The windows get the icon once the name window is on the screen: reading
    // every size of it and handing each window its copy costs more than
    // drawing the window, whose contents do not wait for it.
    CallAfterFirstPaint(Form1,
                        [] { QGuiApplication::setWindowIcon(lab_resources::ApplicationIcon()); });
    application.createForm(Form2);
}
