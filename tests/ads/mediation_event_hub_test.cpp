/*
 * Checks that ad events raised on another thread wait in the dispatcher's queue and reach the
 * hub's listeners when the engine takes its next step, in the order they were queued among other
 * work. The producing thread is joined before that step, so the list of heard names is never
 * touched by two threads at once.
 */
#include "ads/mediation_event_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/all_in_one_main_thread_dispatcher.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

using platform::MediationEvent;
using Kind = MediationEvent::Kind;

// The id is what tells one event from another in the heard list.
MediationEvent Loaded(std::string id) {
    MediationEvent event;
    event.kind = Kind::Loaded;
    event.format = platform::MediationFormat::Banner;
    event.adUnitId = std::move(id);
    return event;
}

TEST(MediationEventHub, HandsEachEventToTheMainThreadInOrderAmongOtherWork) {
    testing::TestEngine world;
    auto& dispatcher = world.engine.createObject("dispatcher").addComponent<AllInOneMainThreadDispatcher>();
    MediationEventHub hub(dispatcher);
    std::vector<std::string> heard;
    hub.events.Add([&heard](const MediationEvent& event) { heard.push_back(event.adUnitId); });

    std::thread sdk([&] {
        hub.OnMediationEvent(Loaded("first"));
        dispatcher.Enqueue([&heard] { heard.emplace_back("other work"); });
        hub.OnMediationEvent(Loaded("second, a name too long to be kept inside the text itself"));
    });
    sdk.join();
    EXPECT_TRUE(heard.empty()) << "raised on the main thread's frame, not the SDK's";
    world.engine.step(0.016);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "other work",
                                               "second, a name too long to be kept inside the text itself"}));

    // The slots are used again, a shorter event over a longer one.
    heard.clear();
    // Comparing the whole list also shows that nothing from the first round is delivered again and
    // that no tail of the long id survives.
    hub.OnMediationEvent(Loaded("third"));
    hub.OnMediationEvent(Loaded("fourth"));
    world.engine.step(0.016);
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "fourth"}));
}

}  // namespace
}  // namespace convoy
