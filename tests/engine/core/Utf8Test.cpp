/*
 * Tests that a prefix is counted in characters, not bytes, and that each broken byte decodes to
 * U+FFFD.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace huevella {
namespace {

TEST(Utf8, WorksOnCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Prefix("añ€😀z", 4), "añ€😀");
    EXPECT_EQ(Utf8::ToUpper("piña é"), "PIÑA É");
    EXPECT_EQ(Utf8::Decode("a\xE2\x82"), U"a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace huevella
