/*
 * Builds a platform from the test doubles and installs it globally; the destructor undoes the
 * setup in reverse order.
 */
#include "TestPlatform.h"

#include "app/Root.h"
#include "model/LibConsts.h"

#include <memory>

// Passing ownDisk on is fine, as it is declared before stores and so exists when they are built.
TestPlatform::TestPlatform() : TestPlatform(ownDisk) {}

TestPlatform::TestPlatform(engine::StoreBackend& disk)
    : stores(disk), platform{scheduler,
                             std::make_shared<engine::Stage>(),
                             symbols,
                             sound,
                             stores,
                             http,
                             pictures,
                             extensions,
                             system,
                             activity,
                             lifecycle,
                             random,
                             engine::DeviceFacts{},
                             nlohmann::json::object()} {
    LibConsts::restoreDefaults();
    engine::Platform::install(&platform);
    Root::restoreServiceDefaults();
}

TestPlatform::~TestPlatform() {
    Root::restoreServiceDefaults();
    // Uninstalled before the members go, so the global pointer does not outlive the platform.
    engine::Platform::install(nullptr);
    LibConsts::restoreDefaults();
}
