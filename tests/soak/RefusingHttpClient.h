#pragma once

#include "engine/HttpClient.h"
#include "engine/MainQueue.h"

#include <vector>

// A network where every server refuses the connection, as 127.0.0.1 on a closed port does. The
// refusal is posted only when asked for, so a run delivers it at the same command as a replay,
// whose `netwait` waits for the real refusal.
class RefusingHttpClient : public engine::HttpClient {
public:
    explicit RefusingHttpClient(engine::MainQueue& queue) : queue_(queue) {}

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return static_cast<int>(held_.size()) + posted_; }
    bool holding() const { return !held_.empty(); }
    // Posts the refusal of every request made so far.
    void refuseAll();

private:
    engine::MainQueue& queue_;
    std::vector<Handlers> held_;
    int posted_ = 0;
};
