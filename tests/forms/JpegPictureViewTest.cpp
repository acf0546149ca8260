/*
 * Checks when JpegPictureView reads its file, what it draws and how it reports a picture it cannot
 * decode. The view sits on a sky-blue parent, so a sky-blue pixel means "no picture here".
 * Failures arrive through SetExceptionHandler, and each is stored as the value of rendering_ at
 * that moment, which tells a report made during a paint from one made later by the event loop.
 * Tests therefore call processEvents() before they count the reports.
 */
#include "JpegPictureView.h"

#include "FormsFixture.h"
#include "HandlerGuard.h"
#include "ImageComparison.h"
#include "JpegDecoder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <string>
#include <vector>

namespace {

// A picture view on a sky-blue parent, larger than its picture, with the
// exception handler recording what reaches it and whether that happened while
// the view was being rendered.
class JpegPictureViewTest : public testing::Test {
protected:
    void SetUp() override {
        QPalette palette = parent_.palette();
        palette.setColor(QPalette::Window, kSkyBlue);
        parent_.setPalette(palette);
        // The parent owns the view and deletes it, so the fixture has no delete of its own.
        view_ = new JpegPictureView(&parent_);
        view_->resize(90, 70);
        SetExceptionHandler([this](std::exception_ptr) { reports_.push_back(rendering_); });
    }
    void TearDown() override { SetExceptionHandler({}); }

    QImage renderView() {
        // Render paints synchronously, so the flag is up exactly while the view's paint code runs.
        rendering_ = true;
        const QImage image = Render(view_);
        rendering_ = false;
        return image;
    }

    QWidget parent_;
    JpegPictureView* view_ = nullptr;
    bool rendering_ = false;
    std::vector<bool> reports_; // one entry per report: was it inside a render?
};

QImage Gradient(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The remainders keep each channel within 0 to 255. The point (40, 20) becomes (120,
            // 100, 60), far from sky blue.
            image.setPixelColor(x, y, QColor(x * 3 % 256, y * 5 % 256, (x + y) % 256));
        }
    }
    return image;
}

} // namespace

TEST_F(JpegPictureViewTest, DrawsTheDecodedPictureUnscaledAndTheRestInTheWindowColour) {
    QTemporaryFile file;
    ASSERT_TRUE(WriteJpeg(file, Gradient({64, 40})));
    QFile reread(file.fileName());
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    // JPEG loses detail, so the view is compared with the decoded file and not with the gradient
    // that was written.
    const QImage expected = DecodeJpeg(reread.readAll()).convertToFormat(QImage::Format_RGB32);
    view_->setPictureFile(file.fileName());

    const QImage shown = renderView();

    EXPECT_TRUE(ImagesMatch(shown.copy(0, 0, 64, 40), expected));
    // The picture fills x 0 to 63 and y 0 to 39. (64, 0) and (0, 40) are the first points past its
    // right and lower edges; the other two lie in the view's last row.
    for (const QPoint uncovered : {QPoint(64, 0), QPoint(89, 69), QPoint(0, 40), QPoint(63, 69)}) {
        EXPECT_EQ(shown.pixelColor(uncovered), kSkyBlue) << uncovered.x() << "," << uncovered.y();
    }
    QApplication::processEvents();
    EXPECT_TRUE(reports_.empty());
}

// The file is read at the first paint, not when it is set, and only then:
// what it holds at that moment is what the view goes on showing.
TEST_F(JpegPictureViewTest, TheFileIsReadOnceAtTheFirstPaint) {
    QTemporaryFile file;
    ASSERT_TRUE(WriteJpeg(file, Gradient({8, 8})));
    const auto rewrite = [&file](const QImage& image) {
        // Opens the same path a second time and truncates it, so the name given to the view stays
        // valid.
        QFile rewritten(file.fileName());
        return rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               image.save(&rewritten, "JPG");
    };
    view_->setPictureFile(file.fileName());

    ASSERT_TRUE(rewrite(Gradient({48, 30})));
    const QImage first = renderView();
    // Only the 48 x 30 picture reaches (40, 20); had the 8 x 8 one been read at setPictureFile,
    // the point would be sky blue.
    EXPECT_NE(first.pixelColor(40, 20), kSkyBlue) << "read when it was set";

    ASSERT_TRUE(rewrite(Gradient({8, 8})));
    EXPECT_EQ(renderView(), first) << "read again at a later paint";
}

struct BrokenPicture {
    const char* name;
    QByteArray bytes; // written to the file; null: no file at all
};

void PrintTo(const BrokenPicture& c, std::ostream* os) {
    *os << c.name;
}

class BrokenPictures : public JpegPictureViewTest,
                       public testing::WithParamInterface<BrokenPicture> {};

TEST_P(BrokenPictures, ReportedOnceAfterThePaintAndNeverRetried) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(GetParam().bytes);
    file.flush();
    // isNull() parts the missing file from the empty one: QByteArray("") is empty but not null.
    view_->setPictureFile(GetParam().bytes.isNull() ? file.fileName() + ".missing"
                                                    : file.fileName());

    // The order matters: the check before processEvents() shows that nothing was reported inside
    // the paint, and the later renders give a second attempt the chance to show up.
    const QImage first = renderView();
    EXPECT_TRUE(reports_.empty()) << "reported from inside the paint";
    QApplication::processEvents();
    renderView();
    renderView();
    QApplication::processEvents();

    // One entry, and false: a single report, made outside a render.
    EXPECT_EQ(reports_, std::vector<bool>{false});
    EXPECT_EQ(first.pixelColor(10, 10), kSkyBlue);
    EXPECT_EQ(first.pixelColor(89, 69), kSkyBlue);
}

// The truncated bytes are given with their length, 10, because they hold a zero at which a C
// string would end.
INSTANTIATE_TEST_SUITE_P(
    Picture, BrokenPictures,
    testing::Values(BrokenPicture{"Garbage", "this is not a JPEG"},
                    BrokenPicture{"Empty", QByteArray("")},
                    // A JPEG cut off after its first bytes.
                    BrokenPicture{"Truncated", QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10)},
                    BrokenPicture{"Missing", QByteArray()}),
    [](const testing::TestParamInfo<BrokenPicture>& test) { return std::string(test.param.name); });

TEST_F(JpegPictureViewTest, ANewFileIsDecodedAgain) {
    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    broken.write("junk");
    broken.flush();
    view_->setPictureFile(broken.fileName());
    renderView();
    QApplication::processEvents();
    ASSERT_EQ(reports_.size(), 1u);

    QTemporaryFile good;
    ASSERT_TRUE(WriteJpeg(good, Gradient({16, 16})));
    view_->setPictureFile(good.fileName());
    const QImage shown = renderView();
    QApplication::processEvents();
    // Still the one report of the broken file: the good one added none.
    EXPECT_EQ(reports_.size(), 1u);
    // A 16 x 16 picture ends at (15, 15), so (16, 16) is already background.
    EXPECT_NE(shown.pixelColor(15, 15), kSkyBlue);
    EXPECT_EQ(shown.pixelColor(16, 16), kSkyBlue);
}
