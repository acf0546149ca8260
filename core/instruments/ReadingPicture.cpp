/*
 * Turns an instrument reading into an SVG picture, or into a written sentence when no range holds
 * the reading. DrawingOf looks up the range and builds the caliper or micrometer drawing; the
 * drawing paints through a Canvas into one SvgDocument, and the lines it tagged on the way are
 * then copied into the result. The scale queries build the same drawing but stop before painting,
 * so they agree with a picture of the same size. The document's text has to be taken last, once
 * the painting is done.
 */
#include "ReadingPicture.h"

#include "CaliperPainting.h"
#include "Canvas.h"
#include "Lettering.h"
#include "ReadingDrawing.h"
#include "SvgDocument.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kSentenceSize = 16.0;
constexpr double kSentenceMargin = 24.0;
constexpr double kLineHeight = 1.25;
// A little wider than the lettering's average letter, so that a line laid
// out by this measure fits in the browser's and Qt's typesetting alike.
constexpr double kLetterWidth = 0.54;

// Returns null when no range of the instrument holds the reading, so callers test the result
// before using it. An instrument other than the caliper is treated as a micrometer.
std::unique_ptr<ReadingDrawing> DrawingOf(Instrument instrument, Decimal reading,
                                          const Rect& bounds, Jaws jaws) {
    if (instrument == Instrument::Caliper) {
        if (const auto range = CaliperRangeFor(reading)) {
            return std::make_unique<CaliperDrawing>(reading, *range, bounds, jaws);
        }
        return nullptr;
    }
    if (const auto range = MicrometerRangeFor(reading)) {
        return std::make_unique<MicrometerDrawing>(reading, *range, bounds, jaws);
    }
    return nullptr;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A Cyrillic
// letter takes two bytes but counts once, so "мм" gives 2, not 4.
std::size_t Letters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The sentence's words in lines no wider than `width` pixels; a number and
// its unit, joined by a no-break space, stay on one line.
std::vector<std::string> WrappedLines(std::string_view sentence, double width) {
    // At 0.54 × 16 = 8.64 pixels a letter, a width of 400 gives 46 letters. The floor of 1 matters
    // for pictures narrower than the two margins: the width is then negative and must not be cast
    // to an unsigned count.
    const auto fits =
        static_cast<std::size_t>(std::max(1.0, width / (kLetterWidth * kSentenceSize)));
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < sentence.size()) {
        // Splits at the plain space alone; the no-break space is encoded in other bytes and stays
        // inside its word.
        std::size_t end = sentence.find(' ', start);
        if (end == std::string_view::npos) {
            end = sentence.size();
        }
        const std::string_view word = sentence.substr(start, end - start);
        // The 1 is the space that would join the word to the line. A word longer than the limit is
        // not split: it gets a line to itself and may run past the width.
        if (!line.empty() && Letters(line) + 1 + Letters(word) > fits) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Centres the block of lines in the picture. With a step of 20 pixels, three lines take 60, so the
// block starts 30 above the centre and the lines' middles fall at -20, 0 and +20 from it.
void WriteSentence(SvgDocument& document, std::string_view sentence) {
    const Rect area{kSentenceMargin, kSentenceMargin, document.width() - kSentenceMargin,
                    document.height() - kSentenceMargin};
    const std::vector<std::string> lines = WrappedLines(sentence, area.width());
    const double step = kLineHeight * kSentenceSize;
    const double top = area.centre().y - step * static_cast<double>(lines.size()) / 2.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double middle = top + step * (static_cast<double>(i) + 0.5);
        // The text is placed by its baseline, so half a capital's height is added to bring the
        // letters' middle onto the line's middle.
        document.text({area.centre().x, middle + kCapHeight * kSentenceSize / 2.0}, lines[i],
                      {kSentenceSize, false, kDrawingInk, TextAnchor::Middle});
    }
}

// A picture not yet laid out may be asked for at no size at all.
Rect PictureBounds(double width, double height) {
    // The finiteness test cannot be left to std::max, which hands a NaN first argument straight
    // back.
    return {0.0, 0.0, std::isfinite(width) ? std::max(width, 0.0) : 0.0,
            std::isfinite(height) ? std::max(height, 0.0) : 0.0};
}

} // namespace

ReadingPicture DrawReading(Instrument instrument, Decimal reading, double width, double height,
                           bool hintShown, Jaws jaws) {
    const Rect bounds = PictureBounds(width, height);
    SvgDocument document(bounds.width(), bounds.height(), LetteringFamilyList());
    // A drawing on white paper, as in the lab picture.
    document.rect(bounds, Fill::solid(kWhite));

    ReadingPicture picture;
    const auto drawing = DrawingOf(instrument, reading, bounds, jaws);
    // Set before the early return, so that both outcomes report it. Without a drawing, the lines
    // stay empty and the areas and the scale keep their defaults.
    picture.instrumentDrawn = drawing != nullptr;
    if (!drawing) {
        WriteSentence(document, NoInstrumentSentence(instrument));
        picture.svg = document.svg();
        return picture;
    }
    picture.closeUpPixelsPerMm = drawing->closeUpScale();
    Canvas canvas(document);
    // The names have to be set before painting, which is when lines are tagged. A tag that is not
    // a scale line keeps its empty name, without a prefix; others read like "close-up vernier-line
    // value-3 hint".
    canvas.setTagNames([](int section, const LineTag& tag) {
        const std::string name = ScaleLineName(tag);
        if (name.empty()) {
            return name;
        }
        return (section == ReadingDrawing::kCloseUpSection ? "close-up " : "overview ") + name;
    });
    drawing->paint(canvas, hintShown);
    const auto viewOf = [](int section) {
        return section == ReadingDrawing::kCloseUpSection ? PictureView::CloseUp
                                                          : PictureView::Overview;
    };
    // Filled by the painting above. Tags that do not decode to a scale line are passed over.
    for (const TaggedLine& tagged : canvas.taggedLines()) {
        if (const auto line = ScaleLineOf(tagged.tag)) {
            picture.lines.push_back(
                {viewOf(tagged.section), line->line, tagged.tag.value, line->hint, tagged.at});
        }
    }
    picture.overviewArea = drawing->overviewArea();
    picture.closeUpArea = drawing->closeUpArea();
    picture.svg = document.svg();
    return picture;
}

double CloseUpPixelsPerMm(Instrument instrument, Decimal reading, double width, double height) {
    // Laid out, not painted.
    const auto drawing =
        DrawingOf(instrument, reading, PictureBounds(width, height), Jaws::OnCylinder);
    return drawing ? drawing->closeUpScale() : 0.0;
}

// The jaws are not a parameter here, so the layout is always the one with a cylinder between them.
PictureScales PictureScalesOf(Instrument instrument, Decimal reading, double width, double height) {
    const auto drawing =
        DrawingOf(instrument, reading, PictureBounds(width, height), Jaws::OnCylinder);
    if (!drawing) {
        return {};
    }
    return {drawing->overviewArea(), drawing->closeUpArea(), drawing->overviewScale(),
            drawing->closeUpScale()};
}

std::string ReadingSvg(Instrument instrument, Decimal reading, double width, double height,
                       bool hintShown, Jaws jaws) {
    return DrawReading(instrument, reading, width, height, hintShown, jaws).svg;
}

// Uses the same range lookups as DrawingOf, so the answer matches instrumentDrawn; a change to one
// must be made in the other.
bool InstrumentHolds(Instrument instrument, Decimal reading) {
    return instrument == Instrument::Caliper ? CaliperRangeFor(reading).has_value()
                                             : MicrometerRangeFor(reading).has_value();
}

// The limits are written out in the text, so they have to be changed by hand if the largest ranges
// change.
std::string NoInstrumentSentence(Instrument instrument) {
    if (instrument == Instrument::Caliper) {
        return "Длина больше 1000\u00a0мм: её не измерить даже самым большим "
               "штангенциркулем (0–1000\u00a0мм), поэтому прибор не нарисован.";
    }
    return "Диаметр больше 500\u00a0мм: его не измерить даже самым большим "
           "микрометром (475–500\u00a0мм), поэтому прибор не нарисован.";
}

// Averages the centres of the hint's marks in the enlarged view: marks at 410 and 412 give 411.
// The overview's marks lie elsewhere and would pull the average away.
double CloseUpReadingX(const ReadingPicture& picture) {
    double sum = 0.0;
    int marks = 0;
    for (const DrawnLine& drawn : picture.lines) {
        if (drawn.view == PictureView::CloseUp && drawn.hint) {
            sum += drawn.at.centre().x;
            ++marks;
        }
    }
    return marks == 0 ? 0.0 : sum / marks;
}
