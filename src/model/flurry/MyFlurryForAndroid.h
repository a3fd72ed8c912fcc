#pragma once

#include "model/flurry/FlurryExtension.h"

// The analytics extension of Android devices.
class MyFlurryForAndroid : public FlurryExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.flurry.android";

    MyFlurryForAndroid() : FlurryExtension(EXTENSION_ID) {}
};
