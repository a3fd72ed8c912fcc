#pragma once

// What every native-extension wrapper offers: it is set up before use and let go at the end.
class IAne {
public:
    virtual ~IAne() = default;
    virtual void initialize() = 0;
    virtual void dispose() = 0;
};
