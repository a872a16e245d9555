/*
 * Checks that a line of dialogue gets its first letter capitalized even when that letter, like é,
 * takes more than one byte in UTF-8.
 */
#include <gtest/gtest.h>

#include "gameplay/hud/DialoguePanel.h"

namespace huevella {
namespace {

TEST(DialoguePanel, CapitalizesTheFirstLetterWhateverItsLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"could you colour my apple?", "Could you colour my apple?"},
        {"éclair for tea?", "Éclair for tea?"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(DialoguePanel::CapitalizeFirstLetter(input), expected) << input;
    }
}

}  // namespace
}  // namespace huevella
