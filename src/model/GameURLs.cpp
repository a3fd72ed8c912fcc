#include "model/GameURLs.h"

std::string GameURLs::PLAY_APP_ID;
