/*
 * Builds a test name from a code in one pass, character by character.
 */
#include "tests/engine/code_test_name.h"

namespace pixmora {

std::string CodeTestName(const ::testing::TestParamInfo<std::string>& testInfo)
{
    const std::string& code = testInfo.param;
    if (code.empty()) {
        return "Empty";
    }
    std::string name;
    bool afterSpace = false;
    for (const char c : code) {
        const bool space = c == ' ';
        // Neighbouring spaces share one underscore, and none comes first: "A 3" gives A_Space_3,
        // two spaces Space_Space.
        if (!name.empty() && (space || afterSpace)) {
            name += '_';
        }
        if (space) {
            name += "Space";
        } else {
            name += c;
        }
        afterSpace = space;
    }
    return name;
}

} // namespace pixmora
