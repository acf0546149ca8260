/*
 * Runs AppendJsonString over a table of texts and compares the quoted, escaped result with the
 * JSON expected.
 */
#include "JsonString.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

TEST(JsonString, EscapesWhatJsonForbidsAndKeepsTheRest) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text, json;
    };
    for (const auto& [text, json] : {
             Case{"", R"("")"},
             Case{"Отсчёт: 31,4 мм", R"("Отсчёт: 31,4 мм")"},
             Case{"a\"b\\c", R"("a\"b\\c")"},
             Case{"one\ntwo\r\tthree", R"("one\ntwo\r\tthree")"},
             Case{"\x01\x1f\x7f"sv, "\"\\u0001\\u001f\x7f\""},
             Case{"nul\0end"sv, R"("nul\u0000end")"},
             Case{"«Нулевой отсчёт» −0,02 ✓", R"("«Нулевой отсчёт» −0,02 ✓")"},
         }) {
        // Starting from "[" shows that the function appends to what out already holds; one that
        // assigned to it would lose the bracket.
        std::string out = "[";
        AppendJsonString(out, text);
        EXPECT_EQ(out, "[" + std::string(json)) << text;
    }
}
