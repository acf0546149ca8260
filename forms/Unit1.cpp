#include "Unit1.h"

#include "DecimalSeparator.h"
#include "FormAccessibility.h"
#include "FormDesign.h"
#include "HandlerGuard.h"
#include "NameBytes.h"
#include "ProgramRandom.h"
#include "ReadingsTable.h"
#include "Unit2.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    InstallFormAccessibility();
    setupUi(this);
    ApplyFormDesign(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // First in the tab order, the button has the focus when the window opens,
    // so keys typed right after start reach no text.
    Button1->setFocus();
    // The design's position is that of the outer frame of a classic window
    // (4-px border, 19-px caption); the .ui holds the client size, which is
    // the design's outer size less 8 across and 27 down.
    move(413, 406);
}

void TForm1::Button1Click()
{
    RunHandler([this] {
        Form2->show();

        ReadingsTable table;
        BuildReadings(ReadingsOfName(Edit1->text(), ProgramRandom), table,
                      CurrentDecimalSeparator());
        for (int col = 1; col < kReadingsColumns; ++col) {
            for (int row = 0; row < kReadingsRows; ++row) {
                Form2->StringGrid1->setCell(col, row, QString::fromStdString(table[col][row]));
            }
        }

        hide();
    });
}
