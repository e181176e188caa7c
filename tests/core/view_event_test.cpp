/*
 * Checks when a ViewEvent reports that its sprite came into view or left it. Copies are taken from
 * a template, moved into or out of sight and stepped, and their listeners append to one shared
 * list, so both the order and the number of reports can be compared.
 */
#include "core/view_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

using platform::Vector3;

class ViewEventTest : public ::testing::Test {
  protected:
    ViewEventTest() {
        auto& original = engine().createTemplate("bullet");
        original.addComponent<platform::SpriteRenderer>("dot", platform::Vec2{1, 1});
        // This listener belongs to the template alone; if instantiate copied it, its words would
        // turn up in the list.
        original.addComponent<ViewEvent>().OnVisible.Add([this] { heard.push_back("original visible"); });
        template_ = &original;
    }

    // A copy taken from the template, as a pool does, with its own listeners.
    ViewEvent& Copy(Vector3 at) {
        platform::SceneObject& copy = engine().instantiate(*template_);
        // Placed before the first step, so the copy is first judged at this position.
        copy.transform().setPosition(at);
        auto& view = *copy.getComponent<ViewEvent>();
        view.OnVisible.Add([this] { heard.push_back("visible"); });
        view.OnInVisible.Add([this] { heard.push_back("invisible"); });
        return view;
    }
    platform::Engine& engine() { return world.engine; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine().step(1.0 / 60.0);
    }

    testing::TestEngine world;
    platform::SceneObject* template_ = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ViewEventTest, ACopyTellsItsOwnListenersWhenItComesIntoViewAndLeaves) {
    ViewEvent& view = Copy({0, 0, 0});
    // Two frames, but one report: only a change is told, not each frame spent in view.
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"visible"})) << "the template's listener was not copied";

    view.transform().setPosition({0, 12, 0});
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(ViewEventTest, EachActivationStartsUnseenSoAReusedObjectOnScreenHearsItAgain) {
    ViewEvent& view = Copy({0, 0, 0});
    Step();
    // Being put away is not reported as leaving view. It does reset the state, so the next
    // activation reports "visible" again although the object was last seen on screen.
    view.sceneObject().setActive(false);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"visible"})) << "put away, it stops listening";

    view.transform().setPosition({1, 1, 0});
    view.sceneObject().setActive(true);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"visible", "visible"}));
}

TEST_F(ViewEventTest, WithoutASpriteNothingIsHeard) {
    auto& bare = engine().createObject("bare");
    bool heardAnything = false;
    auto& view = bare.addComponent<ViewEvent>();
    view.OnVisible.Add([&heardAnything] { heardAnything = true; });
    view.OnInVisible.Add([&heardAnything] { heardAnything = true; });
    Step(3);
    EXPECT_FALSE(heardAnything);
}

}  // namespace
}  // namespace convoy
