#pragma once

#include <gtest/gtest.h>
#include <string>

namespace pixmora {

// A method or primitive code spelt as a test name: each space becomes the
// word Space, set off by underscores ("A3 " is A3_Space, " A1" Space_A1);
// the empty code is Empty.
std::string CodeTestName(const ::testing::TestParamInfo<std::string>& testInfo);

} // namespace pixmora
