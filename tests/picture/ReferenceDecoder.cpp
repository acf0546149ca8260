/*
 * Runs the external djpeg program on a JPEG held in memory and turns its output into a QImage. The
 * JPEG goes in through standard input, and the binary PPM or PGM that comes back on standard
 * output is parsed by ParseNetpbm. Each failure returns a null image with a text saying which step
 * failed; success leaves the text empty.
 */
#include "ReferenceDecoder.h"

#include <QCoreApplication>
#include <QList>
#include <QProcess>

namespace {

// QProcess wants the event dispatcher a QCoreApplication brings.
void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does;
    // static storage gives all three the life of the process.
    static int argc = 1;
    static char name[] = "cylinder-lab-jpeg-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Netpbm binary header: magic, width, height, maxval, one whitespace byte.
ReferenceDecode ParseNetpbm(const QByteArray& data) {
    QList<QByteArray> fields;
    qsizetype at = 0;
    while (fields.size() < 4 && at < data.size()) {
        while (at < data.size() && QChar(data[at]).isSpace()) {
            ++at;
        }
        const qsizetype start = at;
        while (at < data.size() && !QChar(data[at]).isSpace()) {
            ++at;
        }
        fields.append(data.mid(start, at - start));
    }
    // Steps over exactly one byte, since the first pixel may itself have the value of a space or
    // newline. For "P6\n2 1\n255\n" the loop stops at index 10 and the pixels start at 11.
    ++at;
    if (fields.size() < 4 || (fields[0] != "P6" && fields[0] != "P5") || fields[3] != "255") {
        return {{}, QStringLiteral("djpeg wrote no 8-bit PPM/PGM")};
    }
    const int width = fields[1].toInt();
    const int height = fields[2].toInt();
    const int channels = fields[0] == "P6" ? 3 : 1;
    // The exact length keeps the pixel pointer inside the data in the loops below. Widening first
    // keeps the product from overflowing int.
    if (data.size() - at != qsizetype(width) * height * channels) {
        return {{}, QStringLiteral("djpeg's output has the wrong length")};
    }

    QImage image(width, height, QImage::Format_RGB888);
    const auto* pixel = reinterpret_cast<const uchar*>(data.constData() + at);
    for (int y = 0; y < height; ++y) {
        // QImage pads its rows to four bytes while Netpbm packs them: five RGB pixels take 15
        // bytes there and 16 here. Hence a fresh row pointer per line, while pixel simply runs on.
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += channels) {
            for (int c = 0; c < 3; ++c) {
                row[3 * x + c] = pixel[channels == 3 ? c : 0];
            }
        }
    }
    return {image, {}};
}

} // namespace

ReferenceDecode DecodeWithDjpeg(const QByteArray& jpeg) {
    const QString program = QStringLiteral(DJPEG_PROGRAM);
    if (program.isEmpty()) {
        return {{},
                QStringLiteral("djpeg was not found when the tests were configured "
                               "(Debian package libjpeg-turbo-progs)")};
    }
    EnsureApplication();
    QProcess djpeg;
    djpeg.start(program, {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-ppm")});
    if (!djpeg.waitForStarted()) {
        return {{}, QStringLiteral("cannot run %1: %2").arg(program, djpeg.errorString())};
    }
    djpeg.write(jpeg);
    // Ends djpeg's input; without it a reader waiting for more data could hang until the timeout.
    djpeg.closeWriteChannel();
    // The exit code means something only after a normal exit, so the exit status is tested first.
    if (!djpeg.waitForFinished(60000) || djpeg.exitStatus() != QProcess::NormalExit ||
        djpeg.exitCode() != 0) {
        return {{},
                QStringLiteral("djpeg failed: %1")
                    .arg(QString::fromLocal8Bit(djpeg.readAllStandardError()))};
    }
    return ParseNetpbm(djpeg.readAllStandardOutput());
}
