#include "StartUp.h"

#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The name window's outer size as designed; it is centred with it whatever
// frame the window manager draws.
constexpr QSize kNameWindowOuterSize(534, 277);

} // namespace

void StartUp(TApplication& application)
{
    application.CreateForm(Form1);
    Form1->move(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                kNameWindowOuterSize));
    Form1->show();
    application.CreateForm(Form2);
}
