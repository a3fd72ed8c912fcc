/*
 * Checks that LocationUtil derives the region from the device's language code. Each row sets the
 * language on the test platform and states the answer of the three region questions.
 */
#include "utils/LocationUtil.h"

#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LanguageCase {
    std::string language;
    bool china;
    bool taiwan;
    bool russian;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << '"' << c.language << '"';
}

class LocationUtilTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    TestPlatform test;
};

TEST_P(LocationUtilTest, JudgesTheRegionByTheLanguageAlone) {
    const LanguageCase& c = GetParam();
    test.platform.device.language = c.language;
    EXPECT_EQ(LocationUtil::language(), c.language);
    EXPECT_EQ(LocationUtil::isLocatedInChina(), c.china);
    EXPECT_EQ(LocationUtil::isLocatedInTaiwan(), c.taiwan);
    EXPECT_EQ(LocationUtil::isLocatedInRussian(), c.russian);
}

// The codes must match exactly: neither "zh" without a region nor the lower-case "zh-cn" counts as
// China. At most one answer is true in a row.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocationUtilTest,
    ::testing::Values(LanguageCase{"zh-CN", true, false, false}, LanguageCase{"zh-TW", false, true, false},
                      LanguageCase{"ru", false, false, true}, LanguageCase{"en", false, false, false},
                      LanguageCase{"it", false, false, false}, LanguageCase{"zh", false, false, false},
                      LanguageCase{"zh-cn", false, false, false}));

} // namespace
