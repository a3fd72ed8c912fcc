#pragma once

#include "model/flurry/FlurryExtension.h"

// The analytics extension of iOS devices.
class MyFlurryForIos : public FlurryExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.flurry.ios";

    MyFlurryForIos() : FlurryExtension(EXTENSION_ID) {}
};
