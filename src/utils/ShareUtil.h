#pragma once

// Store links, walkthrough, sharing and the sequel prompt. Until those features are built, the calls
// are only reported (a Log line and a "service" event) and the sequel prompt is never shown.
class ShareUtil {
public:
    static void init();
    static void walkthrough();
    static void MOREGAMES();
    // True when it showed the sequel prompt.
    static bool trySequel();
};
