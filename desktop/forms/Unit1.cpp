#include "Unit1.h"

#include "DecimalSeparator.h"
#include "FirstLineValidator.h"
#include "FormAccessibility.h"
#include "FormDesign.h"
#include "HandlerGuard.h"
#include "NameBytes.h"
#include "ProgramRandom.h"
#include "ReadingsTable.h"
#include "Unit2.h"
#include "WindowFrame.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent) {
    InstallFormAccessibility();
    // Its flags final, the window asks the window manager about its frame
    // first, which answers while the window is built.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    AskWindowFrame(this);
    setupUi(this);
    // Bound here, not in the .ui: uic's pointer-to-member connections know
    // the form only as a QWidget, which has no Button1Click.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    ApplyFormDesign(this);
    Edit1->setValidator(new FirstLineValidator(Edit1));
    // First in the tab order, the button has the focus when the window opens,
    // so keys typed right after start reach no text.
    Button1->setFocus();
    SetOuterFrame(this, kNameWindowFrame);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The style draws the focus only once the keyboard has moved it, and a
    // window forgets that whenever it is shown. The button has the focus from
    // the start: drawn at once, it shows the student where Enter goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::Button1Click() {
    // Hidden by its first press, the window cannot be reached again; what was
    // already on its way to the button by then (a second click, repeated
    // Enter, an accessibility press) must not draw ten values more.
    if (buttonPressed_) {
        return;
    }
    buttonPressed_ = true;
    RunHandler([this] {
        Form2->show();

        const QString name = Edit1->text();
        const Readings readings = ReadingsOfName(
            std::u16string_view(QStringView(name).utf16(), static_cast<std::size_t>(name.size())),
            ProgramRandom);
        const std::string decimalSeparator = CurrentDecimalSeparator();
        ReadingsTable table;
        BuildReadings(readings, table, decimalSeparator);
        for (int col = 1; col < kReadingsColumns; ++col) {
            for (int row = 0; row < kReadingsRows; ++row) {
                Form2->StringGrid1->setCell(col, row, QString::fromStdString(table[col][row]));
            }
        }
        Form2->setReadings(readings, decimalSeparator, name.toStdString());

        hide();
    });
}
