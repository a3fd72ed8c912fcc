/*
 * Builds both dialogs by passing button labels and callbacks as two lists matched by position.
 */
#include "utils/AneUtil.h"

#include "engine/Platform.h"
#include "model/dialog/MyDialogForIosAndAndroid.h"
#include "utils/ShareUtil.h"

void AneUtil::exitGame() {
    MyDialogForIosAndAndroid::getInstance().showAlert(
        QUIT_TITLE, QUIT_MESSAGE, {MORE_GAMES, YES, NO},
        {[] { ShareUtil::MOREGAMES(); }, [] { engine::Platform::current().system.exit(); }, nullptr});
}

// With third "A" and fourth "B", the buttons read B, A; sixth runs for B and fifth for A.
void AneUtil::showDialog(const std::string& title, const std::string& message, const std::string& third,
                         const std::string& fourth, Callback fifth, Callback sixth) {
    MyDialogForIosAndAndroid::getInstance().showAlert(title, message, {fourth, third},
                                                      {std::move(sixth), std::move(fifth)});
}
