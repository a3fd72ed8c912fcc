#include "engine/SilentActivityLog.h"

namespace engine {

void SilentActivityLog::record(const std::string&, const std::vector<nlohmann::json>&) {}

} // namespace engine
