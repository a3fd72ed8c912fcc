/*
 * Keeps one native rate prompt and its texts as static state. init() must come first: it chooses
 * the texts, opens the extension and passes them on with "create". After that onAppActivate()
 * reports the launch and show() can request the prompt.
 */
#include "utils/RateUtil.h"

#include "engine/Platform.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "utils/Localized.h"
#include "utils/Log.h"
#include "utils/ValueConverter.h"

std::string RateUtil::messageTitle;
std::string RateUtil::message;
std::string RateUtil::rateButtonLabel;
std::string RateUtil::remindButtonLabel;
std::string RateUtil::cancelButtonLabel;
bool RateUtil::isAlreadyShow = false;
bool RateUtil::isAlreadyOnLaunch = false;
std::shared_ptr<engine::ExtensionContext> RateUtil::prompt;

namespace {
// What the prompt counts before it offers itself, handed over as they are: days, uses, events.
constexpr int DAYS_UNTIL_PROMPT = 5, USES_UNTIL_PROMPT = 0, EVENTS_UNTIL_PROMPT = 0;
} // namespace

void RateUtil::chooseTexts() {
    // Localized is filled by position: en, zhCN, zhTW, ru, it. The texts below must keep that
    // order or they appear in the wrong language.
    messageTitle = Localized{LibConsts::APP_NAME_EN, LibConsts::APP_NAME_CN, LibConsts::APP_NAME_TW,
                             LibConsts::APP_NAME_RU, LibConsts::APP_NAME_IT}
                       .forPlayer();
    message =
        Localized{"Like our game? Give us a 5 star review!", "喜欢我们的游戏吗？请给我们一个五星评价。",
                  "喜歡我們的遊戲嗎？請給我們一個五星評價。", "Как нашей игре? Дайте нам 5-звездочный отзыв!",
                  "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!"}
            .forPlayer();
    rateButtonLabel = Localized{"Rate Now", "评价", "評價", "скорость", "tasso"}.forPlayer();
    remindButtonLabel =
        Localized{"Ask Me Later", "以后再说", "以後再說", "Напомнить позже", "Ricorda in seguito"}
            .forPlayer();
    cancelButtonLabel = Localized{"Don't ask again", "取消", "取消", "отменить", "cancellare"}.forPlayer();
}

void RateUtil::init() {
    chooseTexts();
    prompt = engine::Platform::current().extensions.open(EXTENSION_ID);
    if (!prompt) {
        Log::error("RateUtil: no rate prompt on this device");
    }
    // The braces make one JSON array of nine values in a fixed order: the app id, five texts,
    // three counts.
    call("create", {GameURLs::APPLE_APP_ID, messageTitle, message, rateButtonLabel, remindButtonLabel,
                    cancelButtonLabel, DAYS_UNTIL_PROMPT, USES_UNTIL_PROMPT, EVENTS_UNTIL_PROMPT});
}

void RateUtil::onAppActivate() {
    if (isAlreadyOnLaunch) {
        return;
    }
    // Set even when there is no prompt, so an activation before init() uses up this run's only
    // report.
    isAlreadyOnLaunch = true;
    call("appLaunched", nlohmann::json::array());
}

bool RateUtil::show() {
    Log::traced("Rate Show");
    // The prompt is tested before the call, so a device without one answers false and the
    // extension is asked only when needed.
    if (isAlreadyShow || !prompt ||
        ValueConverter::toTruth(call("hasRatedCurrentVersion", nlohmann::json::array()))) {
        return false;
    }
    call("show", {messageTitle, message, rateButtonLabel, remindButtonLabel, cancelButtonLabel});
    // Set only once the prompt was requested, so a refused attempt does not block a later one.
    isAlreadyShow = true;
    return true;
}

void RateUtil::restoreDefaults() {
    for (std::string* text :
         {&messageTitle, &message, &rateButtonLabel, &remindButtonLabel, &cancelButtonLabel}) {
        text->clear();
    }
    isAlreadyShow = false;
    isAlreadyOnLaunch = false;
    if (prompt) {
        // Closed explicitly, since reset() only drops this reference and the context may have
        // other owners.
        prompt->close();
    }
    prompt.reset();
}

// Without the prompt on the device every operation does nothing and answers null.
nlohmann::json RateUtil::call(const std::string& operation, const nlohmann::json& args) {
    return prompt ? prompt->call(operation, args) : nlohmann::json();
}
