#include "TestPlatform.h"

#include "ads/AdIosUtil.h"
#include "model/LibConsts.h"

#include <memory>

TestPlatform::TestPlatform() : TestPlatform(ownDisk) {}

TestPlatform::TestPlatform(engine::StoreBackend& disk)
    : stores(disk), platform{scheduler,
                             std::make_shared<engine::Stage>(),
                             symbols,
                             sound,
                             stores,
                             http,
                             extensions,
                             system,
                             activity,
                             lifecycle,
                             random,
                             engine::DeviceFacts{},
                             nlohmann::json::object()} {
    LibConsts::restoreDefaults();
    engine::Platform::install(&platform);
    AdIosUtil::restoreDefaults();
}

TestPlatform::~TestPlatform() {
    AdIosUtil::restoreDefaults();
    engine::Platform::install(nullptr);
    LibConsts::restoreDefaults();
}
