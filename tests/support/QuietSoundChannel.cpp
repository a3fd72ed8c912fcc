#include "QuietSoundChannel.h"
