// The game's own content, as shipped: every scene of the build list, each level of the gameplay
// scene and the stages after it, loads and starts without a content fault.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.hpp"

namespace {

TEST(ShippedContent, ValidatesWithoutAFault) {
  const ProgramResult r = run_sitework(std::string("--content ") + SITEWORK_CONTENT_DIR + " validate");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("no errors"), std::string::npos) << r.output;
}

}  // namespace
