#pragma once

#include <array>
#include <linux/capability.h>

// While it lives, the calling thread is held to file modes even when it runs as root (as the tests do
// in CI): it drops the capabilities that override them from its effective set, and takes them back at
// the end. Without root it changes nothing, as modes already hold.
class ObeyFileModes {
public:
    ObeyFileModes();
    ~ObeyFileModes();
    ObeyFileModes(const ObeyFileModes&) = delete;
    ObeyFileModes& operator=(const ObeyFileModes&) = delete;

    // False when the thread may still override modes (the capabilities could not be dropped).
    bool obeyed() const { return obeyed_; }

private:
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool dropped_ = false;
    bool obeyed_ = false;
};
