#include "LineEnd.h"

#include "LineEndCases.h"
#include "Utf8Of.h"

#include <gtest/gtest.h>

namespace {

TEST(LineEnd, FirstLineOfEveryCase) {
    for (const LineEndCase& c : kLineEndCases) {
        EXPECT_EQ(FindLineEnd(std::u16string_view(c.text)), c.firstLineUnits) << c.what;
        // The same text in UTF-8: the line end is found at its first byte.
        std::size_t bytes = std::u16string_view::npos;
        if (c.firstLineUnits != std::u16string_view::npos) {
            bytes = Utf8Size(std::u16string_view(c.text).substr(0, c.firstLineUnits));
        }
        EXPECT_EQ(FindLineEnd(std::string_view(Utf8Of(c.text))), bytes) << c.what;
    }
}

} // namespace
