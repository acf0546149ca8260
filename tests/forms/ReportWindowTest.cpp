/*
 * Drives the results window through simulated typing and clicks, and checks what its labels, table
 * and printed sheet then show. The tests that work in the window reach it through one helper,
 * which logs the student in on Form1 and opens the report from Form2, both global forms. A figure
 * is judged against the student's own earlier figures where these were typed, so the order and
 * content of the typed entries decide which verdicts are expected. The last test fills in the
 * whole sheet, then checks its HTML and the PDF made from it.
 */
#include "ReportWindow.h"

#include "FormsFixture.h"
#include "ReportPrint.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// «Обработка результатов» opened from the lab window for «Петров Николай»:
// the steps typed as a student types them, with Student's coefficient
// forgotten for h and carried on, each verdict read from the window.

namespace {

// Steps and the result line share one int index: kResultLineEntry is used beside these values, and
// the printing test runs through them all from 0.
constexpr int Entry(ReportStep step) {
    return static_cast<int>(step);
}

// Gives nullptr when either form fails to become active. An ASSERT needs a function returning
// void, so each caller asserts on the pointer before using it.
ReportWindow* OpenReportForPetrov() {
    if (!ShowActive(Form1)) {
        return nullptr;
    }
    TypeText(Form1->Edit1, QStringLiteral("Петров Николай"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    if (!ShowActive(Form2)) {
        return nullptr;
    }
    PressKey(Qt::Key_R, Qt::ControlModifier);
    return Form2->reportWindow();
}

} // namespace

TEST_F(FormsTest, ReportOpensFromTheGridMenuAndCtrlR) {
    // Looked up before the window is opened, and with EXPECT, so a missing menu entry still lets
    // the shortcut be tried.
    bool inMenu = false;
    for (const QAction* action : Form2->StringGrid1->actions()) {
        inMenu = inMenu || action->text() == QStringLiteral("Обработка результатов");
    }
    EXPECT_TRUE(inMenu);
    ReportWindow* report = OpenReportForPetrov();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Обработка результатов"));
    EXPECT_EQ(report->nameLabel->text(), QStringLiteral("Петров Николай"));
    EXPECT_EQ(report->readingsTable->item(0, 1)->text(), QStringLiteral("31,1"));
    // A whole reading is expected without separator or zeros, "31".
    EXPECT_EQ(report->readingsTable->item(1, 2)->text(), QStringLiteral("31"));
}

TEST_F(FormsTest, ReportJudgesEachStepAsTypedWithTheSlipCarriedForward) {
    ReportWindow* report = OpenReportForPetrov();
    ASSERT_NE(report, nullptr);
    struct Typed {
        int entry;
        const char* text;
        const char* verdictHas; // in the verdict's text
        bool right;
    };
    // The slip is in h's random error: 0,1122 repeats the deviation of the mean, where the
    // coefficient would give 0,312. From there each figure follows from the typed ones: √(0,1122²
    // + 0,1²) = 0,150, then 0,150 / 31,46 = 0,477 %, then √(0,477² + (2 · 0,116)²) = 0,530 %, and
    // 211,71 · 0,530 % = 1,12. These count as right, with a verdict that names the student's own
    // values.
    const Typed steps[] = {
        {Entry(ReportStep::MeanLength), "31,46", "верно", true},
        {Entry(ReportStep::SumOfSquaresLength), "0,252", "верно", true},
        {Entry(ReportStep::DeviationOfMeanLength), "0,1122", "верно", true},
        {Entry(ReportStep::RandomErrorLength), "0,1122", "коэффициент Стьюдента", false},
        {Entry(ReportStep::InstrumentErrorLength), "0,1", "верно", true},
        {Entry(ReportStep::TotalErrorLength), "0,150", "верно по своим Δh сл и Δh пр", true},
        {Entry(ReportStep::RelativeErrorLength), "0,477", "верно по своему Δh", true},
        {Entry(ReportStep::RelativeErrorDiameter), "0,116", "верно", true},
        {Entry(ReportStep::Mass), "211,71", "верно", true},
        {Entry(ReportStep::RelativeError), "0,530", "верно по своим", true},
        {Entry(ReportStep::MassError), "1,12", "верно по своему ε", true},
        {kResultLineEntry, "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95", "верно", true},
    };
    for (const Typed& step : steps) {
        QLineEdit* edit = report->entryEdit(step.entry);
        edit->setFocus();
        TypeText(edit, QString::fromUtf8(step.text));
        const QString verdict = report->verdictLabel(step.entry)->text();
        // A part of the text is enough here: "верно" also occurs in the longer verdicts, so rows
        // about a carried slip look for the longer wording.
        EXPECT_TRUE(verdict.contains(QString::fromUtf8(step.verdictHas))) << verdict.toStdString();
        // Only the slip is marked, in red.
        EXPECT_EQ(report->verdictLabel(step.entry)->styleSheet().contains("red"), !step.right)
            << step.text;
    }
    // A step typed wrong and then mended is judged afresh.
    QLineEdit* mean = report->entryEdit(Entry(ReportStep::MeanDiameter));
    mean->setFocus();
    TypeText(mean, QStringLiteral("31,5"));
    EXPECT_TRUE(
        report->verdictLabel(Entry(ReportStep::MeanDiameter))->styleSheet().contains("red"));
    mean->clear();
    TypeText(mean, QStringLiteral("31,028"));
    EXPECT_EQ(report->verdictLabel(Entry(ReportStep::MeanDiameter))->text(),
              QStringLiteral("верно"));
}

TEST_F(FormsTest, ReportHintAndMethod) {
    ReportWindow* report = OpenReportForPetrov();
    ASSERT_NE(report, nullptr);
    QLineEdit* sum = report->entryEdit(Entry(ReportStep::SumOfSquaresLength));
    sum->setFocus();
    TypeText(sum, QStringLiteral("0,252"));
    const int deviation = Entry(ReportStep::DeviationOfMeanLength);
    // isHidden() asks about the label's own state, whereas isVisible() would also depend on its
    // parents being shown.
    EXPECT_TRUE(report->hintLabel(deviation)->isHidden());
    QTest::mouseClick(report->hintButton(deviation), Qt::LeftButton);
    EXPECT_FALSE(report->hintLabel(deviation)->isHidden());
    // The hint puts in the sum typed above; 0,252 / 20 = 0,0126, whose root is the 0,1122 typed in
    // the other tests.
    EXPECT_TRUE(report->hintLabel(deviation)->text().endsWith(QStringLiteral("= √(0,252 / 20)")))
        << report->hintLabel(deviation)->text().toStdString();

    // The linear sum chosen: the same figure is judged under it.
    const int total = Entry(ReportStep::TotalErrorLength);
    // std::pair turns each literal into a const char*, so the three pairs have one type and the
    // braced list can be deduced.
    for (const auto& [entry, text] :
         {std::pair{Entry(ReportStep::RandomErrorLength), "0,312"},
          std::pair{Entry(ReportStep::InstrumentErrorLength), "0,1"}, std::pair{total, "0,412"}}) {
        report->entryEdit(entry)->setFocus();
        TypeText(report->entryEdit(entry), QString::fromUtf8(text));
    }
    // Under the method first in force 0,412 is wrong: √(0,312² + 0,1²) is about 0,328.
    EXPECT_TRUE(report->verdictLabel(total)->styleSheet().contains("red"));
    // Index 1 is the linear sum, 0,312 + 0,1 = 0,412. Nothing is retyped, so the change of method
    // alone must bring the new verdict.
    report->methodChoice(MethodOption::Combination)->setCurrentIndex(1);
    EXPECT_EQ(report->verdictLabel(total)->text(), QStringLiteral("верно"));
    EXPECT_TRUE(report->progressLabel->text().contains(QStringLiteral("линейная сумма")));
}

// The finished report printed to PDF, as a student attaches it: one A4
// page with the name, the readings and every step.
TEST_F(FormsTest, ReportPrintsOnOneA4Page) {
    ReportWindow* report = OpenReportForPetrov();
    ASSERT_NE(report, nullptr);
    // Indexed by entry number, so the order must match the entries and there must be a figure for
    // each of the kReportEntries. The second 0,1122, at index 3, is the forgotten coefficient,
    // which leaves 18 right out of 19.
    const char* sheet[] = {"31,46",
                           "0,252",
                           "0,1122",
                           "0,1122",
                           "0,1",
                           "0,150",
                           "0,477",
                           "31,028",
                           "0,003080",
                           "0,01241",
                           "0,0345",
                           "0,01",
                           "0,0359",
                           "0,116",
                           "23,788",
                           "211,71",
                           "0,530",
                           "1,12",
                           "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95"};
    for (int entry = 0; entry < kReportEntries; ++entry) {
        report->entryEdit(entry)->setFocus();
        TypeText(report->entryEdit(entry), QString::fromUtf8(sheet[entry]));
    }
    const QString html = ReportSheetHtml(report->session().view());
    // 31,07 is not among the typed figures, so it checks that the sheet carries the readings too.
    for (const char* shown : {"Петров Николай", "31,07", "0,003080", "коэффициент Стьюдента",
                              "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95", "Верно 18 из 19"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(shown).toHtmlEscaped())) << shown;
    }
    // Declared before the printer and the file, so it is destroyed after them and the folder is
    // deleted once both are done with the PDF.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(folder.filePath("report.pdf"));
    // The result is the number of pages printed.
    EXPECT_EQ(report->printReport(printer), 1);
    QFile pdf(folder.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF starts with these five bytes; an empty file would give a shorter read and fail.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}
