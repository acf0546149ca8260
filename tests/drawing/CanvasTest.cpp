/*
 * Draws through a Canvas into an SvgDocument and checks both results: the tagged lines the canvas
 * reports, and the SVG, which is searched for fragments or read back with ReadDrawnSvg. Shapes and
 * anchors are given in drawing units and pass through the canvas's transform, whereas clips,
 * lettering areas, paper and stroke widths are in pixels, so a new case must keep the two apart.
 * Section, clip and lettering area are set before the calls they are to affect. The last test uses
 * the document without a canvas.
 */
#include "Canvas.h"

#include "DrawnSvg.h"
#include "SvgDocument.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Appears in the SVG as #0a141e, the same three values in hexadecimal.
constexpr Colour kInk{10, 20, 30};

// Counts the occurrences of `part` in `text`.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Moves on by one character after a match, so overlapping occurrences would count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        // Millimetres at 10 px each, from (100, 50).
        Transform t;
        // The shift comes before the scale, so it stays in pixels: (1, 1) lands on (110, 60).
        t.translate(100, 50);
        t.scale(10, 10);
        canvas_.setTransform(t);
    }

    // Must stay declared before canvas_, which is built on it; members are initialised in order of
    // declaration.
    SvgDocument document_{400, 300, "Liberation Sans, sans-serif"};
    Canvas canvas_{document_};
};

} // namespace

TEST_F(CanvasTest, TaggedLinesAreReportedWhereTheyAreWritten) {
    canvas_.setSection(3);
    canvas_.line({{1, 1}, {1, 3}}, {kInk, 1.5}, LineTag{7, 1.0});
    ASSERT_EQ(canvas_.taggedLines().size(), 1u);
    const TaggedLine& line = canvas_.taggedLines().front();
    EXPECT_EQ(line.section, 3);
    EXPECT_EQ(line.tag.kind, 7);
    EXPECT_EQ(line.at.from, (Point{110, 60}));
    EXPECT_EQ(line.at.to, (Point{110, 80}));
    // The width is still 1.5 although the transform enlarges by 10, as pens are in pixels.
    EXPECT_NE(document_.svg().find("<line x1=\"110\" y1=\"60\" x2=\"110\" y2=\"80\" fill=\"none\" "
                                   "stroke=\"#0a141e\" stroke-width=\"1.5\"/>"),
              std::string::npos);
}

TEST_F(CanvasTest, WhatTheClipCutsAwayIsNeitherWrittenNorReported) {
    // Left, top, right and bottom in pixels, which is 0 to 5 units both ways under the fixture's
    // transform.
    canvas_.setClip(Rect{100, 50, 150, 100});
    canvas_.line({{2, 1}, {2, 3}}, {kInk, 1}, LineTag{1, 2.0}); // inside
    canvas_.line({{8, 1}, {8, 3}}, {kInk, 1}, LineTag{1, 8.0}); // beyond the right edge
    canvas_.line({{4, 4}, {8, 4}}, {kInk, 1}, LineTag{1, 4.0}); // cut at the edge
    canvas_.textCentredAt({2, 2}, "in", {12, false}, kInk);
    canvas_.textCentredAt({9, 2}, "out", {12, false}, kInk);
    Path square;
    square.addRect({3, 1, 7, 3});
    canvas_.fill(square, Brush::solid(kInk));
    const std::string svg = document_.svg();

    ASSERT_EQ(canvas_.taggedLines().size(), 2u);
    EXPECT_EQ(canvas_.taggedLines()[0].tag.value, 2.0);
    // The third line ran from x = 140 to 180 and is reported as cut, ending at the clip's edge at
    // 150.
    EXPECT_EQ(canvas_.taggedLines()[1].at.to, (Point{150, 90}));
    EXPECT_EQ(Count(svg, "<line "), 2u);
    EXPECT_NE(svg.find(">in</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">out</text>"), std::string::npos);
    // The square's right half, cut along the clip's edge.
    EXPECT_NE(svg.find("<path d=\"M130 60 L150 60 L150 80 L130 80 Z\""), std::string::npos) << svg;
}

TEST_F(CanvasTest, PaperCoversWhatIsUnderItAndItsTags) {
    canvas_.line({{1, 1}, {1, 3}}, {kInk, 1}, LineTag{1, 1.0});
    canvas_.line({{5, 1}, {5, 3}}, {kInk, 1}, LineTag{1, 5.0});
    // Paper everywhere but a window round the first line.
    Path paper;
    // Under the even-odd rule the second rectangle is a hole in the first. It surrounds the first
    // line, at x = 110 from 60 to 80, while the second line at x = 150 is covered.
    paper.addRect({0, 0, 400, 300});
    paper.addRect({105, 55, 115, 85});
    canvas_.coverWithPaper(paper, kWhite);
    // The second line's tag had already been recorded, so covering has to take it back.
    ASSERT_EQ(canvas_.taggedLines().size(), 1u);
    EXPECT_EQ(canvas_.taggedLines().front().tag.value, 1.0);
    EXPECT_NE(document_.svg().find("fill-rule=\"evenodd\" fill=\"#ffffff\""), std::string::npos);
}

TEST_F(CanvasTest, LetteringIsWrittenOnlyWholeInsideItsArea) {
    canvas_.setLetteringArea(Rect{100, 50, 150, 100});
    canvas_.setSection(2);
    const Lettering lettering{12, false};
    canvas_.textCentredAt({2, 2}, "12", lettering, kInk, LineTag{4, 12.0});
    // Its anchor is inside, but not its right end.
    canvas_.textCentredAt({4.6, 2}, "34", lettering, kInk, LineTag{4, 34.0});
    const std::string svg = document_.svg();
    EXPECT_NE(svg.find(">12</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">34</text>"), std::string::npos);
    // Read back from the SVG, so the box checked is that of the text as written.
    const std::vector<DrawnText> texts = ReadDrawnSvg(svg).texts;
    ASSERT_EQ(texts.size(), 1u);
    const DrawnText& text = texts.front();
    EXPECT_EQ(text.utf8, "12");
    // Centred on the anchor (to the hundredth of a pixel the SVG is written
    // in), as wide as the lettering is laid out at most.
    EXPECT_NEAR(text.box.centre().x, 120.0, 0.01);
    EXPECT_NEAR(text.box.centre().y, 70.0, 0.01);
    EXPECT_DOUBLE_EQ(text.box.width(), LetteringWidth("12", lettering));
    EXPECT_GT(text.box.height(), kCapHeight * lettering.pixelSize);
}

namespace {

// The outlines the SVG shows.
std::vector<Segment> Edges(const SvgDocument& document) {
    return ReadDrawnSvg(document.svg()).edges;
}

double TotalLength(const std::vector<Segment>& edges) {
    double length = 0.0;
    for (const Segment& edge : edges) {
        length += edge.length();
    }
    return length;
}

} // namespace

TEST_F(CanvasTest, OutlinesAreReportedAsFarAsNothingOpaqueCoversThem) {
    Path outlined;
    outlined.addRect({0, 0, 4, 2}); // 40 by 20 pixels from (100, 50)
    canvas_.draw(outlined, Brush::solid(kWhite), {kInk, 1});
    // The whole perimeter, 2 * (40 + 20) pixels.
    EXPECT_DOUBLE_EQ(TotalLength(Edges(document_)), 120.0);

    // A shadow hides nothing; an opaque part over the right half does.
    Path right;
    // Spans 120 to 160 px across and reaches past the outline above, below and to the right, so no
    // edge of the right half is left showing.
    right.addRect({2, -1, 6, 3});
    canvas_.fill(right, Brush::solid({0, 0, 0, 90}));
    EXPECT_DOUBLE_EQ(TotalLength(Edges(document_)), 120.0);
    canvas_.fill(right, Brush::solid(kInk));
    // What remains is the left side and the left halves of top and bottom: 20 + 20 + 20.
    EXPECT_DOUBLE_EQ(TotalLength(Edges(document_)), 60.0);
    for (const Segment& edge : Edges(document_)) {
        EXPECT_LE(edge.from.x, 120.0);
        EXPECT_LE(edge.to.x, 120.0);
    }

    Path paper;
    // The whole 400 by 300 document without a window, so no outline is left.
    paper.addRect({0, 0, 400, 300});
    canvas_.coverWithPaper(paper, kWhite);
    EXPECT_TRUE(Edges(document_).empty());
}

TEST_F(CanvasTest, UnionIsOutlinedOutsideItsParts) {
    Path parts;
    parts.addRect({0, 0, 2, 1});
    parts.addRect({1, 0, 3, 1});
    // Half of a stroke lies inside the shape. Drawn 2.6 wide and then covered by the fill, it
    // leaves 1.3 outside, and the edges where the two parts overlap disappear.
    canvas_.drawUnion(parts, Brush::solid(kWhite), {kInk, 1.3});
    const std::string svg = document_.svg();
    // The outline twice as wide first, the fill over its inner half after.
    const std::size_t outline = svg.find("fill=\"none\" stroke=\"#0a141e\" stroke-width=\"2.6\"");
    // The closing "/>" right after the colour picks an element that has no stroke of its own.
    const std::size_t fill = svg.find("fill=\"#ffffff\"/>");
    ASSERT_NE(outline, std::string::npos) << svg;
    ASSERT_NE(fill, std::string::npos) << svg;
    EXPECT_LT(outline, fill);
}

TEST_F(CanvasTest, LetteringTurnsWithTheDrawing) {
    Transform turned;
    turned.translate(200, 150);
    turned.rotate(-6);
    canvas_.setTransform(turned);
    canvas_.textCentredAt({0, 0}, "12", {10, true}, kInk);
    const std::string svg = document_.svg();
    // Stops after the angle, leaving the centre of rotation unchecked.
    EXPECT_NE(svg.find("font-weight=\"bold\" text-anchor=\"middle\" transform=\"rotate(-6 "),
              std::string::npos)
        << svg;
}

TEST(SvgDocument, EscapesTextAndCountsGradients) {
    SvgDocument document(10, 10, "A & B");
    // The second stop's alpha of 128 is 128 / 255 = 0.502 as an opacity.
    const Fill first =
        document.addGradient({{0, 0}, {0, 10}, {{0, {1, 2, 3}}, {1, {4, 5, 6, 128}}}});
    const Fill second = document.addGradient({{0, 0}, {10, 0}, {{0, {1, 2, 3}}}});
    EXPECT_NE(first.gradientId, second.gradientId);
    document.text({1, 2}, "<a & \"b\">", {8, false, {0, 0, 0}, TextAnchor::Start});
    const std::string svg = document.svg();
    EXPECT_NE(svg.find("&lt;a &amp; &quot;b&quot;&gt;</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("font-family=\"A &amp; B\""), std::string::npos);
    EXPECT_NE(svg.find("stop-opacity=\"0.502\""), std::string::npos);
    // Gradient definitions are written ahead of the drawn content, even though the text was added
    // after them here.
    EXPECT_LT(svg.find("</defs>"), svg.find("<text"));
}
