#include "model/GameURLs.h"

std::string GameURLs::APPLE_APP_ID;
std::string GameURLs::PLAY_APP_ID;
