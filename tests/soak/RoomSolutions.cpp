/*
 * Fills a map from room number to commands once, in the constructor, with room 1 written here and
 * the rest read from the folder's .txt files; of() then only looks up.
 */
#include "soak/RoomSolutions.h"

#include "art/rooms/Level01Art.h"

#include <fstream>

namespace {
const std::string ROOM_MARK = "# Level ";
}

RoomSolutions::RoomSolutions(const std::filesystem::path& scriptFolder) {
    ways_[1] = std::vector<std::string>(6, std::string("press spel.") + Level01Art::BIG_KEY);
    for (const auto& entry : std::filesystem::directory_iterator(scriptFolder)) {
        if (entry.path().extension() == ".txt") {
            read(entry.path());
        }
    }
}

void RoomSolutions::read(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::string line;
    std::vector<std::string>* room = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind(ROOM_MARK, 0) == 0) {
            // "# Level 12" gives 12. Text without a number gives 0, and the commands up to the
            // next mark are then skipped, like those before the first mark.
            const int level = std::atoi(line.c_str() + ROOM_MARK.size());
            room = level > 0 ? &ways_[level] : nullptr;
        } else if (room != nullptr && !line.empty() && line[0] != '#') {
            room->push_back(line);
        }
    }
}

const std::vector<std::string>& RoomSolutions::of(int level) const {
    static const std::vector<std::string> none;
    const auto found = ways_.find(level);
    return found == ways_.end() ? none : found->second;
}
