#pragma once

#include "native/Ane.h"

#include <functional>
#include <string>
#include <vector>

// The native alert dialog: a title, a message and buttons; the pressed button's callback runs when
// the player answers, later, between ticks. The game goes on underneath while it is open. A dialog the
// player cancels (the back key) runs none.
class MyDialogForIosAndAndroid : public Ane {
public:
    using Callback = std::function<void()>;

    static MyDialogForIosAndAndroid& getInstance();

    // funcs holds one callback per button, at the same positions; it may be shorter, and a callback
    // may be empty, where a button does nothing.
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                   std::vector<Callback> funcs = {});

private:
    MyDialogForIosAndAndroid() = default;
};
