#include "support/GameDriver.h"

#include "game/qLOMVIL.h"
#include "platform/common/DeviceProfile.h"

namespace {
// Hands every load and save to a backend the test keeps.
class DiskOf : public engine::StoreBackend {
public:
    explicit DiskOf(engine::StoreBackend& disk) : disk_(disk) {}
    std::optional<nlohmann::json> load(const std::string& name) override { return disk_.load(name); }
    bool save(const std::string& name, const nlohmann::json& data) override { return disk_.save(name, data); }

private:
    engine::StoreBackend& disk_;
};
} // namespace

GameDriver::GameDriver(engine::StoreBackend& disk) : GameDriver(disk, Options{}) {}

GameDriver::GameDriver(engine::StoreBackend& disk, Options options) {
    auto device = platform::DeviceProfile::make(options.device, 600, 480).value();
    device.language = options.language;
    session_ = std::make_unique<platform::GameSession>(
        scheduler_, std::make_unique<DiskOf>(disk),
        platform::GameSession::Seams{sound_, http_, extensions_, system_, activity_}, device,
        options.settings, 1);
}

GameDriver::~GameDriver() = default;

void GameDriver::start() {
    session_->start();
}

void GameDriver::wait(double ms) {
    scheduler_.advanceTo(scheduler_.now() + ms);
}

void GameDriver::tick(int count) {
    for (int i = 0; i < count; ++i) {
        scheduler_.runNextTick();
    }
}

std::vector<std::string> GameDriver::events() {
    return activity_.take();
}

qLOMVIL& GameDriver::game() {
    return session_->controller();
}
