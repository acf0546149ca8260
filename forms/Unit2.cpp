#include "Unit2.h"

#include "FormAccessibility.h"
#include "FormDesign.h"
#include "HandlerGuard.h"
#include "ReadingsTable.h"
#include "Unit1.h"

#include <QCloseEvent>

TForm2* Form2 = nullptr;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent)
{
    InstallFormAccessibility();
    setupUi(this);
    ApplyFormDesign(this);
    // The heading is in the window text colour of the desktop's scheme.
    Label1->setForegroundRole(QPalette::Text);
    // As for the name window: the design's position is the outer frame's, the
    // .ui's size the client area (outer 870 x 500 less 8 x 27). Restoring the
    // window from maximised returns to them.
    move(326, 146);
    setWindowState(Qt::WindowMaximized);
    RunHandler([this] { FormCreate(); });
}

void TForm2::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    event->accept();
}

void TForm2::FormCreate()
{
    StringGrid1->setCell(0, 1, FromUtf8(kLengthHeader));
    StringGrid1->setCell(0, 2, FromUtf8(kDiameterHeader));
    StringGrid1->setCell(0, 3, FromUtf8(kDensityHeader));
    StringGrid1->setColWidth(0, 190);
    for (int col = 1; col < kReadingsColumns; ++col) {
        StringGrid1->setColWidth(col, 55);
    }
}

void TForm2::FormClose()
{
    if (Form1) {
        Form1->close();
    }
}
