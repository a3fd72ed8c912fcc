#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The way out of every room, as automation commands: room 1's six presses of its big key, the others
// from the end-to-end scripts that solve the rooms in order, where a "# Level N" comment opens the
// commands of room N.
class RoomSolutions {
public:
    // Reads every script in the folder; a room missing from them has no way out here.
    explicit RoomSolutions(const std::filesystem::path& scriptFolder);

    // The commands that solve the room from its start, or none.
    const std::vector<std::string>& of(int level) const;
    std::size_t rooms() const { return ways_.size(); }

private:
    void read(const std::filesystem::path& script);

    std::map<int, std::vector<std::string>> ways_;
};
