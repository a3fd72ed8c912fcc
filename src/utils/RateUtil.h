#pragma once

// The native rate prompt. Until it is built, only its set-up and the activation are noted.
class RateUtil {
public:
    static void init();
    static void onAppActivate();
};
