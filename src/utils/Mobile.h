#pragma once

// Which operating system the device runs, judged by its manufacturer text.
class Mobile {
public:
    static bool isAndroid();
    static bool isIOS();
};
