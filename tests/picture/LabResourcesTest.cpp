/*
 * Checks the lab picture and the icons built into the program. The picture is read from the source
 * tree and from the embedded resources; the same header test runs on both, a byte comparison ties
 * the two together, and the embedded copy is also decoded. Icons are loaded once for each size in
 * kIconSizes. ReadAll feeds the picture tests, and its empty result on failure is why they check
 * for emptiness before comparing.
 */
#include "LabResources.h"

#include "JpegDecoder.h"
#include "JpegHeader.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

// An unreadable file and an empty one give the same empty array, so a caller that must tell a
// failure has to check for it.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

struct PictureSource {
    std::string name;
    QString path;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureSource.
void PrintTo(const PictureSource& source, std::ostream* out) {
    *out << source.name;
}

// The window draws its widgets at fixed places over this picture, and the
// lab's handouts print it at 96 dpi.
class LabPictureFormat : public testing::TestWithParam<PictureSource> {};

TEST_P(LabPictureFormat, IsBaselineJfifColourAt96Dpi) {
    const QByteArray jpeg = ReadAll(GetParam().path);
    ASSERT_FALSE(jpeg.isEmpty()) << "cannot read " << GetParam().path.toStdString();

    const JpegHeader header = ReadJpegHeader(jpeg);
    EXPECT_EQ(header.width, 1280);
    EXPECT_EQ(header.height, 770);
    EXPECT_EQ(header.components, 3);
    EXPECT_TRUE(header.ycbcr);
    EXPECT_EQ(header.frameMarker, 0xC0) << "not a baseline (SOF0) frame";
    EXPECT_FALSE(header.progressive);
    EXPECT_TRUE(header.jfif);
    EXPECT_EQ(header.densityUnit, 1) << "density not in dots per inch";
    EXPECT_EQ(header.xDensity, 96);
    EXPECT_EQ(header.yDensity, 96);
}

// The last argument names the instances after the sources, so each name must be unique and made of
// characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Sources, LabPictureFormat,
    testing::Values(PictureSource{"SourceTree", QStringLiteral(LAB_PICTURE_FILE)},
                    PictureSource{"Resource", lab_resources::PicturePath()}),
    [](const testing::TestParamInfo<PictureSource>& test) { return test.param.name; });

TEST(LabResources, WorkWithoutAnApplicationObject) {
    // With an application object already alive, the two lookups below would prove nothing about
    // working without one.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/lab-picture.jpg")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/cylinder-lab-32.png")));
}

TEST(LabResources, PictureIsTheCommittedFile) {
    const QByteArray embedded = ReadAll(lab_resources::PicturePath());
    // Two failed reads would compare equal as empty arrays; this stops the test before that can
    // pass.
    ASSERT_FALSE(embedded.isEmpty());
    EXPECT_TRUE(embedded == ReadAll(QStringLiteral(LAB_PICTURE_FILE)))
        << "the build embeds a stale lab-picture.jpg";
}

TEST(LabResources, PictureDecodesAtFullSize) {
    const QImage picture = DecodeJpeg(ReadAll(lab_resources::PicturePath()));
    EXPECT_EQ(picture.size(), QSize(1280, 770));
}

class EmbeddedIcon : public testing::TestWithParam<int> {};

TEST_P(EmbeddedIcon, IsASquarePngOfItsSize) {
    const int size = GetParam();
    const QImage icon(lab_resources::IconPath(size));
    ASSERT_FALSE(icon.isNull()) << "cannot load " << lab_resources::IconPath(size).toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmbeddedIcon, testing::ValuesIn(kIconSizes));

} // namespace
