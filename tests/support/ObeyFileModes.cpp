/*
 * Takes away, for the object's lifetime, the two capabilities that let root pass over file modes.
 * The saved set is put back at the end, on the same thread that made the object.
 */
#include "ObeyFileModes.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {
using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

// The raw calls act on the calling thread only, which is what a test wants.
bool getCapabilities(Capabilities& data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data.data()) == 0;
}

bool setCapabilities(const Capabilities& data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data.data()) == 0;
}

bool mayOverride(const Capabilities& data) {
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // The sets are split into 32-bit words: the index picks the word and the mask the bit in
        // it.
        if ((data[CAP_TO_INDEX(capability)].effective & CAP_TO_MASK(capability)) != 0) {
            return true;
        }
    }
    return false;
}
} // namespace

ObeyFileModes::ObeyFileModes() {
    if (!getCapabilities(saved_)) {
        return;
    }
    if (!mayOverride(saved_)) {
        // Modes bind this thread already, as for a normal user, so there is nothing to restore
        // later.
        obeyed_ = true;
        return;
    }
    Capabilities lowered = saved_;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // Only the effective set is lowered; the bits stay in the permitted set, which lets the
        // destructor raise them again.
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    dropped_ = setCapabilities(lowered);
    obeyed_ = dropped_;
}

ObeyFileModes::~ObeyFileModes() {
    if (dropped_) {
        setCapabilities(saved_);
    }
}
