/*
 * Accepts each record and drops it, so nothing is kept.
 */
#include "engine/SilentActivityLog.h"

namespace engine {

void SilentActivityLog::record(const std::string&, const std::vector<nlohmann::ordered_json>&) {}

} // namespace engine
