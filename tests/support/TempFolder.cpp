/*
 * Makes a uniquely named folder and deletes it with all its contents at the end, restoring the
 * owner's access to folders inside first.
 */
#include "TempFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessamor-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temp folder from " + pattern);
    }
    path_ = pattern;
}

namespace {
// A test may take the modes off a folder inside; without root it could not be emptied then.
void makeRemovable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (std::filesystem::directory_iterator entry(folder, ignored), end; !ignored && entry != end;
         entry.increment(ignored)) {
        // Looks at the entry itself, not at what a link points to; following links would change
        // modes outside the temp folder.
        if (entry->symlink_status(ignored).type() == std::filesystem::file_type::directory) {
            makeRemovable(entry->path());
        }
    }
}
} // namespace

TempFolder::~TempFolder() {
    makeRemovable(path_);
    // Errors are dropped, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
