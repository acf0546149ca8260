/*
 * Checks three start-up rules against tables of inputs and expected results, with no window or
 * application object built here. Each failure prints its input, which tells the rows of a loop
 * apart.
 */
#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "ScreenPlacement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The part after the last slash is cut at its first full stop, then lowered past its first
// character: LAB.Work.bin gives Lab, and .hidden leaves nothing.
TEST(ApplicationTitle, FromTheExecutablesName) {
    const std::pair<QString, QString> cases[] = {
        {"/usr/bin/cylinder-lab", "cylinder-lab"},
        {"/opt/LAB/Cylinder-Lab", "Cylinder-lab"},
        {"LAB.Work.bin", "Lab"},
        {"/srv/a.b/prog", "prog"}, // a full stop in a directory does not count
        {u"/home/s/ПРОГРАММА.exe"_s, u"Программа"_s},
        {"/x/.hidden", ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(ApplicationTitle(path), title) << path.toStdString();
    }
}

// The last character's code decides: / (0x2F) lies just above the full stop (0x2E) and gets one, -
// (0x2D) lies below and does not.
TEST(ErrorBoxText, FullStopAfterCharactersBeyondIt) {
    const std::pair<QString, QString> cases[] = {
        {u"Файл не найден"_s, u"Файл не найден."_s},
        {"Disk full", "Disk full."},
        {"code 42", "code 42."},
        {"/tmp/", "/tmp/."},
        {"reason:", "reason:."},
        {"why?", "why?."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"a,", "a,"},
        {"(see log)", "(see log)"},
        {"trailing ", "trailing "},
        {"dash-", "dash-"},
        {"", ""},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(ErrorBoxText(message), text) << message.toStdString();
    }
}

// Each axis stands alone: at 500 x 300 the width gives 500 - 534 = -34, raised to 0, and the
// height 300 - 277 = 23, halved to 11.
TEST(CentredPosition, HalvesTowardZeroAndNeverNegative) {
    const QSize window(534, 277);
    const std::pair<QSize, QPoint> cases[] = {
        {{1920, 1080}, {693, 401}}, {{800, 600}, {133, 161}}, {{1366, 768}, {416, 245}},
        {{535, 278}, {0, 0}},       {{500, 300}, {0, 11}},    {{400, 200}, {0, 0}},
    };
    for (const auto& [screen, position] : cases) {
        EXPECT_EQ(CentredPosition(screen, window), position)
            << screen.width() << "x" << screen.height();
    }
}
