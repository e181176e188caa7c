/*
 * Checks that action events reach their subscribers through a dispatcher placed in the scene, and
 * that the mission bus behaves alike but stands apart. The test view subscribes in awake and
 * unsubscribes in onDestroy, so creating and destroying its object drives the registrations.
 * Posting hands back the dispatcher that was used, or null when the scene has none.
 */
#include "core/action_event_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action_manager_extension.h"
#include "core/mission_event_dispatcher.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

using convoy::testing::TestEngine;
using ::testing::ElementsAre;
using ID = ActionEnums::ActionID;

struct KeyCase {
    ID id;
    std::string_view want;
};

// The text table has 20 entries, so id 20 is the first past its end and -1 lies before its start;
// both must answer like None instead of indexing outside the table.
const KeyCase kKeys[] = {
    {ID::None, "None"},
    {ID::SetStateInteractUI, "set_state_interact_ui"},
    {ID::SetStateInteractGame, "set_state_interact_Game"},
    {ID::RefreshUpgradeItems, "refresh_upgrade_cat"},
    {ID::MoreCash, "more_cash"},
    {static_cast<ID>(20), "None"},
    {static_cast<ID>(-1), "None"},
};

TEST(ActionEnums, EventsAreFiledUnderTheirNameTexts) {
    EXPECT_EQ(ActionEnums::ActionString.size(), 20u);
    for (const auto& c : kKeys) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(ActionEnums::GetKey(c.id), c.want);
    }
}

// A view that refreshes on the coins event and unsubscribes when destroyed.
class CoinsView : public platform::ComponentOf<CoinsView> {
  public:
    int refreshed = 0;
    void OnRefreshCoins() { ++refreshed; }

  protected:
    void awake() override {
        ActionManagerExtension::RegisterActionEvent(this, ID::RefreshUICoins,
                                                    EventCallback::Bind<&CoinsView::OnRefreshCoins>(this));
    }
    void onDestroy() override {
        // A fresh binding is enough to unsubscribe, because two bindings of the same method on the
        // same object compare equal.
        ActionManagerExtension::RemoveActionEvent(this, ID::RefreshUICoins,
                                                  EventCallback::Bind<&CoinsView::OnRefreshCoins>(this));
    }
};

TEST(ActionManagerExtension, WithoutADispatcherEveryCallDoesNothing) {
    TestEngine world;
    // Adding the view registers from awake, so registering without a dispatcher is exercised here
    // and posting on the next line.
    auto& view = world.engine.createObject("view").addComponent<CoinsView>();
    EXPECT_EQ(ActionManagerExtension::PostActionEvent(&view, ID::RefreshUICoins), nullptr);
    EXPECT_EQ(view.refreshed, 0);
}

TEST(ActionManagerExtension, ReachesTheDispatcherEvenBeforeItWoke) {
    TestEngine world;
    world.engine.scenes().registerScene("Game", [](platform::Engine& engine) {
        engine.createObject("view").addComponent<CoinsView>();  // registers in awake, before the bus woke
        engine.createObject("bus").addComponent<ActionEventDispatcher>();
    });
    ASSERT_TRUE(world.engine.scenes().loadScene("Game"));
    auto* view = world.engine.findObjectOfType<CoinsView>();
    auto* bus = ActionManagerExtension::PostActionEvent(view, ID::RefreshUICoins);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(view->refreshed, 1);

    view->sceneObject().destroy();
    world.engine.step(0.1);
    EXPECT_EQ(bus->Events().CallbackCount("refresh_ui_coins"), 0u) << "unsubscribed on destroy";
}

TEST(MissionEventDispatcher, WorksLikeTheGameBusByKeyText) {
    TestEngine world;
    auto& missions = world.engine.createObject("missions").addComponent<MissionEventDispatcher>();
    std::vector<int> seen;
    const auto callback =
        EventCallback::Of([&seen](const EventPayload& p) { seen.push_back(std::get<int>(p)); });
    // The 2 arrives while the callback is registered and the 3 after its removal. That last post
    // also finds the key emptied and drops it, which is why HasKey is false below.
    missions.RegisterEvent("Merge", callback)
        .PostEvent("Merge", 2)
        .RemoveEvent("Merge", callback)
        .PostEvent("Merge", 3);
    EXPECT_THAT(seen, ElementsAre(2));
    EXPECT_FALSE(missions.Events().HasKey("Merge"));
    EXPECT_EQ(Singleton<MissionEventDispatcher>::Instance(), &missions);
    EXPECT_EQ(Singleton<ActionEventDispatcher>::Instance(), nullptr) << "each bus has its own slot";
}

}  // namespace
}  // namespace convoy
