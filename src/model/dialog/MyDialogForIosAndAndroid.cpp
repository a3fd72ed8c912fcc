#include "model/dialog/MyDialogForIosAndAndroid.h"

#include "engine/Platform.h"
#include "utils/Log.h"

MyDialogForIosAndAndroid& MyDialogForIosAndAndroid::getInstance() {
    static MyDialogForIosAndAndroid instance;
    return instance;
}

// The dialog is asked for even where the platform says it has none; the flag is only logged.
void MyDialogForIosAndAndroid::showAlert(const std::string& title, const std::string& message,
                                         const std::vector<std::string>& btns, std::vector<Callback> funcs) {
    auto& system = engine::Platform::current().system;
    Log::traced("native dialog supported:", system.alertSupported());
    system.showAlert(title, message, btns, [funcs = std::move(funcs)](int button) {
        const auto index = static_cast<std::size_t>(button);
        if (button >= 0 && index < funcs.size() && funcs[index]) {
            funcs[index]();
        }
        Log::traced("native dialog answered:", button);
    });
}
