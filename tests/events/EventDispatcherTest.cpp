/*
 * Checks an event bus that calls listeners by the event's type. The fixture's listeners write
 * their name and the type they heard into one list, so the order and the absence of a call both
 * show there. The tests subscribe, dispatch and compare, also with listeners that change the
 * subscriptions during a delivery. A last test fixes the defaults of a plain event.
 */
#include "events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    EventDispatcher::Listener recordAs(const std::string& name) {
        // The name is copied, because the listener is called after this method has returned.
        return [this, name](const RwEvent& event) { heard.push_back(name + ":" + event.type); };
    }

    EventDispatcher bus;
    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, DeliversToListenersOfTheTypeInSubscriptionOrder) {
    bus.addEventListener("yesShare", recordAs("a"));
    bus.addEventListener(RwEvent::SHARE_COMPLETE, recordAs("other"));
    bus.addEventListener("yesShare", recordAs("b"));
    bus.dispatchEvent(RwEvent("yesShare"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:yesShare", "b:yesShare"}));
}

TEST_F(EventDispatcherTest, ARemovedListenerHearsNoMore) {
    const auto first = bus.addEventListener("yesShare", recordAs("a"));
    bus.addEventListener("yesShare", recordAs("b"));
    bus.removeEventListener(first);
    // Removing the same listener twice, or an id that the test was not given, must do nothing and
    // leave "b" subscribed.
    bus.removeEventListener(first);
    bus.removeEventListener(12345);
    bus.dispatchEvent(RwEvent("yesShare"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b:yesShare"}));
}

TEST_F(EventDispatcherTest, OneDeliveryWorksOnTheListenersPresentWhenItStarts) {
    // Declared first because the listener below captures it by reference; it gets its value before
    // the first dispatch.
    EventDispatcher::ListenerId second = 0;
    bus.addEventListener("tick", [&](const RwEvent& event) {
        heard.push_back("first:" + event.type);
        bus.removeEventListener(second);
        bus.addEventListener("tick", recordAs("late"));
    });
    second = bus.addEventListener("tick", recordAs("second"));
    bus.dispatchEvent(RwEvent("tick"));
    // The second listener is removed while the delivery runs but still hears it, and the one added
    // then has to wait.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:tick", "second:tick"}));

    heard.clear();
    bus.dispatchEvent(RwEvent("tick"));
    // The first listener has now added "late" a second time, yet just one entry appears, as the
    // newest subscription again misses the delivery that made it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:tick", "late:tick"}));
}

TEST_F(EventDispatcherTest, TheListenerReceivesThePayload) {
    std::vector<nlohmann::json> payloads;
    bus.addEventListener(RwEvent::LOAD_MANIFEST_AD_OK,
                         [&](const RwEvent& e) { payloads.push_back(e.params); });
    bus.dispatchEvent(RwEvent(RwEvent::LOAD_MANIFEST_AD_OK, true));
    bus.dispatchEvent(RwEvent(RwEvent::LOAD_MANIFEST_AD_OK, nlohmann::json{{"loaded", false}}));
    // The payload may be a bare value such as true as well as an object, and must arrive
    // unchanged.
    EXPECT_EQ(payloads, (std::vector<nlohmann::json>{true, {{"loaded", false}}}));
}

TEST(RwEventTest, APlainEventHasNoPayloadAndNeitherBubblesNorCancels) {
    const RwEvent plain("yesShare");
    EXPECT_EQ(plain.type, "yesShare");
    EXPECT_TRUE(plain.params.is_null());
    EXPECT_FALSE(plain.bubbles);
    EXPECT_FALSE(plain.cancelable);
    EXPECT_STREQ(RwEvent::LOAD_MANIFEST_AD_OK, "LOAD_MANIFEST_AD_OK");
    EXPECT_STREQ(RwEvent::SHARE_COMPLETE, "SHARE_COMPLETE");
}

} // namespace
