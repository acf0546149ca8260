#include "InstrumentScrollArea.h"
#include "InstrumentSetting.h"
#include "ReadingPicture.h"
#include "ReadingPrecision.h"
#include "ReadingWindowFixture.h"

#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>
#include <cmath>

// In practice «Установить отсчёт» deals values to set on the instrument: a
// drag in the drawing moves the slider or turns the thimble, the arrow and
// page keys step, and «Проверить» says how far off it stands.

namespace {

class Setting : public ReadingWindowTest {
protected:
    void SetUp() override {
        ReadingWindowTest::SetUp();
        ASSERT_TRUE(openOnCell(2, 1));
        window_ = readingWindow();
        QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
        ASSERT_TRUE(window_->settingButton->isVisible());
        QTest::mouseClick(window_->settingButton, Qt::LeftButton);
        ASSERT_NE(window_->session().setting(), nullptr);
    }

    // Deals tasks until one is on the instrument.
    void dealOn(Instrument instrument) {
        for (int i = 0; i < 20 && window_->session().setting()->instrument() != instrument; ++i) {
            QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        }
        ASSERT_EQ(window_->session().setting()->instrument(), instrument);
    }

    QString valueText(Decimal value) const {
        return QString::fromStdString(
            InstrumentReadingText(window_->session().setting()->instrument(), value, ","));
    }

    // What the window shows is the instrument at the value it reads, closed
    // on nothing, and what a screen reader hears is that value.
    void expectShown(Decimal value) const {
        const InstrumentSetting* setting = window_->session().setting();
        ASSERT_EQ(setting->value(), value);
        const QString announced = "Прибор показывает " + valueText(value) + " мм";
        EXPECT_EQ(window_->settingValueLabel->text(), announced);
        EXPECT_EQ(window_->settingValueLabel->accessibleName(), announced);
        EXPECT_EQ(window_->instrumentScroller->accessibleName(), announced);
        const InstrumentView* view = window_->instrumentView;
        EXPECT_EQ(view->picture().svg, ReadingSvg(setting->instrument(), value, view->width(),
                                                  view->height(), false, Jaws::Closed));
    }

    // A left-button drag in the drawing, from its enlarged view's middle;
    // the divisions it should move the instrument by that view's scale.
    std::int64_t drag(QPoint by) const {
        InstrumentView* view = window_->instrumentView;
        const Instrument instrument = window_->session().setting()->instrument();
        const PictureScales scales = PictureScalesOf(
            instrument, window_->session().setting()->value(), view->width(), view->height());
        const QPoint from(static_cast<int>(scales.closeUpArea.centre().x),
                          static_cast<int>(scales.closeUpArea.centre().y));
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, from + by / 2);
        QTest::mouseMove(view, from + by);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, from + by);
        // The main scale follows the pointer, so the jaws open leftwards;
        // a thimble division is 2πR/50 high, R = 8,8 mm.
        const double divisions =
            instrument == Instrument::Caliper
                ? -by.x() / (0.1 * scales.closeUpPixelsPerMm)
                : by.y() / (2.0 * 3.14159265358979 * 8.8 / 50.0 * scales.closeUpPixelsPerMm);
        return std::llround(divisions);
    }

    QString check() const {
        QTest::mouseClick(window_->settingCheckButton, Qt::LeftButton);
        return window_->settingVerdictLabel->text();
    }

    ReadingWindow* window_ = nullptr;
};

} // namespace

TEST_F(Setting, AsksForAValueOnTheClosedInstrument) {
    EXPECT_TRUE(window_->windowTitle().startsWith("Установка отсчёта — "));
    EXPECT_TRUE(window_->settingPanel->isVisible());
    EXPECT_TRUE(window_->answerPanel->isHidden());
    EXPECT_TRUE(window_->zeroButton->isHidden());
    EXPECT_FALSE(window_->hintButton->isEnabled());
    const QString target = valueText(window_->session().setting()->target());
    EXPECT_TRUE(window_->promptLabel->text().startsWith("Установите " + target + " мм. "))
        << window_->promptLabel->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window_->instrumentScroller);
    expectShown(Decimal{0, InstrumentDecimals(window_->session().setting()->instrument())});
}

// The keys step by a division, a page and to the ends, in the instrument's
// range, whether or not the drawing pans; the window's Left and Right stay
// with the drawing.
TEST_F(Setting, KeysStepTheInstrument) {
    struct Case {
        Instrument instrument;
        std::vector<Qt::Key> keys;
        Decimal value;
    } const cases[] = {
        {Instrument::Caliper, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, {3, 1}},
        {Instrument::Caliper, {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Left}, {19, 1}},
        {Instrument::Caliper, {Qt::Key_Down}, {0, 1}},
        {Instrument::Caliper, {Qt::Key_End, Qt::Key_Right}, {1500, 1}},
        {Instrument::Micrometer, {Qt::Key_PageUp, Qt::Key_Up}, {51, 2}},
        {Instrument::Micrometer, {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Down}, {2449, 2}},
    };
    for (const QSize size : {window_->size(), QSize(533, 400)}) {
        window_->resize(size);
        for (const Case& c : cases) {
            dealOn(c.instrument);
            window_->instrumentScroller->setFocus();
            for (const Qt::Key key : c.keys) {
                PressKey(key);
            }
            expectShown(c.value);
            EXPECT_TRUE(window_->windowTitle().startsWith("Установка отсчёта — "));
            QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        }
    }
}

// A drag moves the instrument by the drawing's own scale: on the caliper's
// enlarged view the main scale follows the pointer, so a drag to the left
// opens the jaws; the thimble turns with a pointer moving down. The check
// counts the divisions it stands off, then the keys set it right.
TEST_F(Setting, DragSetsTheInstrumentAndTheCheckCountsDivisions) {
    struct Case {
        Instrument instrument;
        QPoint by;
        const char* division;
    } const cases[] = {
        {Instrument::Caliper, QPoint(-240, 3), "нониуса"},
        {Instrument::Micrometer, QPoint(2, 150), "барабана"},
    };
    // Dragged in a window that shows the whole drawing and in one that
    // pans it, where the drag sets the instrument instead of panning.
    for (const QSize size : {window_->size(), QSize(533, 400)}) {
        for (const Case& c : cases) {
            window_->resize(size);
            dealOn(c.instrument);
            EXPECT_TRUE(size != QSize(533, 400) || window_->instrumentScroller->isPanned());
            const QScrollBar* across = window_->instrumentScroller->horizontalScrollBar();
            const QScrollBar* down = window_->instrumentScroller->verticalScrollBar();
            const int x = across->value();
            const int y = down->value();
            const std::int64_t divisions = drag(c.by);
            EXPECT_EQ(across->value(), x);
            EXPECT_EQ(down->value(), y);
            const InstrumentSetting* setting = window_->session().setting();
            EXPECT_GT(divisions, 5);
            expectShown({divisions, InstrumentDecimals(c.instrument)});

            const std::int64_t off = setting->value().units - setting->target().units;
            const QString verdict = check();
            EXPECT_TRUE(verdict.startsWith("✗ Прибор показывает " + valueText(setting->value()) +
                                           " мм: на " + QString::number(std::abs(off))))
                << verdict.toStdString();
            EXPECT_TRUE(verdict.endsWith(QString(c.division) + (off > 0 ? " больше" : " меньше")))
                << verdict.toStdString();

            window_->instrumentScroller->setFocus();
            for (std::int64_t i = 0; i < std::abs(off); ++i) {
                PressKey(off > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
            // A move clears the verdict it no longer holds for.
            EXPECT_TRUE(window_->settingVerdictLabel->text().isEmpty());
            EXPECT_EQ(check(), "✓ Верно: " + valueText(setting->target()) + " мм");
            QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        }
    }
}

// A finger on a touch screen drags as the mouse does.
TEST_F(Setting, AFingerTurnsTheThimble) {
    dealOn(Instrument::Micrometer);
    static QPointingDevice* const screen = QTest::createTouchDevice();
    InstrumentView* view = window_->instrumentView;
    const PictureScales scales =
        PictureScalesOf(Instrument::Micrometer, window_->session().setting()->value(),
                        view->width(), view->height());
    const QPoint from(static_cast<int>(scales.closeUpArea.centre().x),
                      static_cast<int>(scales.closeUpArea.centre().y));
    const double divisionHeight = 2.0 * 3.14159265358979 * 8.8 / 50.0 * scales.closeUpPixelsPerMm;
    const QPoint by(0, static_cast<int>(std::lround(7.2 * divisionHeight)));
    QTest::touchEvent(view, screen).press(0, from, view);
    QTest::touchEvent(view, screen).move(0, from + by / 2, view);
    QTest::touchEvent(view, screen).move(0, from + by, view);
    QTest::touchEvent(view, screen).release(0, from + by, view);
    expectShown({7, 2});
}

TEST_F(Setting, EndsOnThePracticeTaskAndWithPractice) {
    QTest::mouseClick(window_->settingButton, Qt::LeftButton);
    EXPECT_EQ(window_->session().setting(), nullptr);
    EXPECT_TRUE(window_->settingPanel->isHidden());
    EXPECT_TRUE(window_->answerPanel->isVisible());
    EXPECT_TRUE(window_->windowTitle().startsWith("Тренировка — "));
    // A drag pans again, or does nothing, and the keys set nothing.
    EXPECT_FALSE(window_->instrumentScroller->isSettingMode());

    QTest::mouseClick(window_->settingButton, Qt::LeftButton);
    ASSERT_NE(window_->session().setting(), nullptr);
    QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
    EXPECT_EQ(window_->session().setting(), nullptr);
    EXPECT_TRUE(window_->settingButton->isHidden());
    EXPECT_TRUE(window_->settingPanel->isHidden());
    EXPECT_EQ(window_->instrumentView->picture().svg,
              ReadingSvg(Instrument::Caliper, window_->session().task().reading,
                         window_->instrumentView->width(), window_->instrumentView->height(),
                         false));
}
