/*
 * Checks how DeviceUtil draws the Apple model, the low-end flag and the iPad flag out of the
 * operating system text. Each row of the table gives a text and its three expected answers. The
 * test writes the text into the platform's device record and then asks DeviceUtil, so the record
 * must be set first.
 */
#include "utils/DeviceUtil.h"

#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct AppleCase {
    std::string os;
    std::string model;
    bool low;
    bool ipad;
};

// GoogleTest calls this to show the parameter, so a failing row is named by its system text.
void PrintTo(const AppleCase& c, std::ostream* out) {
    *out << '"' << c.os << '"';
}

class DeviceUtilTest : public ::testing::TestWithParam<AppleCase> {
protected:
    TestPlatform test;
};

TEST_P(DeviceUtilTest, ReadsTheModelFromTheSystemText) {
    const AppleCase& c = GetParam();
    test.platform.device.os = c.os;
    EXPECT_EQ(DeviceUtil::appleModel(), c.model);
    EXPECT_EQ(DeviceUtil::isLowAppleProduct(), c.low);
    EXPECT_EQ(DeviceUtil::isIpad(), c.ipad);
}

// The rows stand in pairs around each family's limit: iPad2 is low and iPad3 is not, iPhone3 is
// low and iPhone4 is not, iPod4 is low and iPod5 is not. Another family, such as AppleTV5,3, is
// low whatever its number. The model ends at the next blank, so "iPhone5,2 extra" gives
// "iPhone5,2".
INSTANTIATE_TEST_SUITE_P(
    Models, DeviceUtilTest,
    ::testing::Values(AppleCase{"iPhone OS 6.1 iPad2,5", "iPad2,5", true, true},
                      AppleCase{"iPhone OS 7.0 iPad3,1", "iPad3,1", false, true},
                      AppleCase{"iPhone OS 8.1 iPad9,4", "iPad9,4", false, true},
                      AppleCase{"iPhone OS 5.1 iPhone3,1", "iPhone3,1", true, false},
                      AppleCase{"iPhone OS 7.0 iPhone4,1", "iPhone4,1", false, false},
                      AppleCase{"iPhone OS 6.0 iPod4,1", "iPod4,1", true, false},
                      AppleCase{"iPhone OS 7.0 iPod5,1", "iPod5,1", false, false},
                      // Only the first digit of a two-digit generation counts.
                      AppleCase{"iPhone OS 11.0 iPhone10,1", "iPhone10,1", true, false},
                      // A non-digit generation counts as 0.
                      AppleCase{"iPhone OS 8.0 iPadX,1", "iPadX,1", true, true},
                      AppleCase{"iPhone OS 8.0 iPad", "iPad", true, true},
                      AppleCase{"iPhone OS 8.0 AppleTV5,3", "AppleTV5,3", true, false},
                      AppleCase{"iPhone OS 7.0 iPhone5,2 extra", "iPhone5,2", false, false},
                      // Not an Apple text: low, and never an iPad.
                      AppleCase{"iPhone OS 7.0", "", true, false},
                      AppleCase{"Mac OS 10.9 iPad3,1", "", true, false},
                      AppleCase{"Linux 3.4.0 iPad3,1", "", true, false},
                      AppleCase{"Windows 7", "", true, false}, AppleCase{"", "", true, false}));

} // namespace
