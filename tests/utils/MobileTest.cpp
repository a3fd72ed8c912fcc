/*
 * Checks that Mobile tells Android from iOS by the device's manufacturer text, which each case
 * writes into the fixture's platform before asking. Matching is case-sensitive: "Adobe Android" is
 * Android, while "android" is neither system.
 */
#include "utils/Mobile.h"

#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SystemCase {
    std::string manufacturer;
    bool android;
    bool ios;
};

// gtest finds this by argument-dependent lookup and prints a failing case as its quoted text, so
// the empty one still shows.
void PrintTo(const SystemCase& c, std::ostream* out) {
    *out << '"' << c.manufacturer << '"';
}

class MobileTest : public ::testing::TestWithParam<SystemCase> {
protected:
    TestPlatform test;
};

TEST_P(MobileTest, JudgesTheSystemByTheManufacturerText) {
    const SystemCase& c = GetParam();
    test.platform.device.manufacturer = c.manufacturer;
    EXPECT_EQ(Mobile::isAndroid(), c.android);
    EXPECT_EQ(Mobile::isIOS(), c.ios);
}

INSTANTIATE_TEST_SUITE_P(
    Manufacturers, MobileTest,
    ::testing::Values(SystemCase{"Android Linux", true, false}, SystemCase{"Adobe Android", true, false},
                      SystemCase{"Adobe iOS", false, true}, SystemCase{"iOS", false, true},
                      SystemCase{"Adobe Windows", false, false}, SystemCase{"android", false, false},
                      SystemCase{"", false, false}));

} // namespace
