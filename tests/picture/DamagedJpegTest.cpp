/*
 * Feeds the decoder empty, cut, overwritten and foreign input and requires a JpegError carrying
 * libjpeg's own reason. The damaged inputs are mostly made from the lab picture, by cutting it at
 * a length or overwriting bytes in its scan. libjpeg by itself only warns about much of this and
 * fills in the missing rows, so a decoder that let warnings pass would return a plausible picture
 * and fail here.
 */
#include "JpegDecoder.h"
#include "JpegHeader.h"
#include "JpegSamples.h"

#include <QBuffer>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

struct DamagedCase {
    std::string name;
    // A function, so the lab picture is read inside the running test: if reading throws, that case
    // fails and not the registration of all.
    std::function<QByteArray()> bytes;
    std::string messageFragment; // what libjpeg must have said
};

void PrintTo(const DamagedCase& damaged, std::ostream* out) {
    *out << damaged.name;
}

qsizetype StartOfScan(const QByteArray& jpeg) {
    return jpeg.indexOf(QByteArray("\xFF\xDA", 2));
}

QByteArray Truncated(qsizetype length) {
    return LabPictureBytes().left(length);
}

// A linear congruential generator with a fixed seed gives the same 4000 bytes on every run. The
// top byte is taken because the low bits repeat after short periods. The first byte is 0xD3, so
// this cannot pass for a start marker.
QByteArray Garbage() {
    QByteArray bytes(4000, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

QByteArray Png() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SamplePattern().save(&buffer, "PNG");
    return bytes;
}

QByteArray EndMarkerInsideScan() {
    QByteArray jpeg = LabPictureBytes();
    // Halfway between the scan's marker and the end of the file: with 1000 bytes and a scan at
    // 200, offset 600. Two bytes are overwritten, so the length stays the same.
    const qsizetype middle = StartOfScan(jpeg) + (jpeg.size() - StartOfScan(jpeg)) / 2;
    jpeg.replace(middle, 2, QByteArray("\xFF\xD9", 2));
    return jpeg;
}

class DamagedJpeg : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedJpeg, ThrowsWithLibjpegsReason) {
    // Built outside the try block, so that only the decoder's exceptions are examined.
    const QByteArray bytes = GetParam().bytes();
    try {
        const QImage image = DecodeJpeg(bytes);
        ADD_FAILURE() << "decoded a " << image.width() << "x" << image.height() << " image";
    } catch (const JpegError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messageFragment), std::string::npos)
            << "message: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedJpeg,
    testing::Values(
        DamagedCase{"Empty", [] { return QByteArray(); }, "Empty input file"},
        DamagedCase{"OnlyStartMarker", [] { return QByteArray("\xFF\xD8", 2); }, "Premature end"},
        DamagedCase{"HeaderWithoutScan", [] { return Truncated(StartOfScan(LabPictureBytes())); },
                    "Premature end"},
        DamagedCase{"CutInFirstRows",
                    [] { return Truncated(StartOfScan(LabPictureBytes()) + 600); },
                    "Premature end"},
        DamagedCase{"CutInMiddleOfScan", [] { return Truncated(LabPictureBytes().size() / 2); },
                    "Premature end"},
        DamagedCase{"MissingEndMarker", [] { return Truncated(LabPictureBytes().size() - 2); },
                    "Premature end"},
        DamagedCase{"EndMarkerInsideScan", EndMarkerInsideScan, "Corrupt JPEG data"},
        DamagedCase{"Garbage", Garbage, "Not a JPEG file"},
        DamagedCase{"StartMarkerThenGarbage", [] { return QByteArray("\xFF\xD8", 2) + Garbage(); },
                    "Corrupt JPEG data"},
        DamagedCase{"Png", Png, "Not a JPEG file: starts with 0x89 0x50"}),
    [](const testing::TestParamInfo<DamagedCase>& test) { return test.param.name; });

TEST(DamagedJpegHeader, ThrowsInsteadOfGuessing) {
    EXPECT_THROW(ReadJpegHeader(Garbage()), JpegError);
    EXPECT_THROW(ReadJpegHeader(Truncated(100)), JpegError);
}

} // namespace
