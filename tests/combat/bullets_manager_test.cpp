/*
 * Checks the order in which BulletsManager calls its bullets within a Tick, and how engine steps
 * lead to ticks. Scripted bullets write each call into a shared journal, which the tests then
 * compare or count. The manager object has to be created before any bullet registers, because
 * registration goes through BulletsManager::Instance().
 */
#include "combat/bullets_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.h"

namespace convoy {
namespace {

// Notes each call; leaves the manager during its update when told to.
class ScriptedBullet : public IBullets {
  public:
    ScriptedBullet(std::vector<std::string>& journal, std::string name, bool leaves)
        : journal_(&journal), name_(std::move(name)), leaves_(leaves) {}
    void Register() override { BulletsManager::Instance()->Register(*this); }
    void UnRegister() override { BulletsManager::Instance()->UnRegister(*this); }
    void IUpdate() override {
        journal_->push_back(name_ + ".update");
        // Leaving here changes the manager's list while its Tick is still walking it, which is the
        // case under test. The update is noted first, so it shows in the journal even for a bullet
        // that leaves.
        if (leaves_) UnRegister();
    }
    void IRenderer() override { journal_->push_back(name_ + ".render"); }

  private:
    // Not owned: the journal is declared before the bullets in each test and so outlives them.
    std::vector<std::string>* journal_;
    std::string name_;
    bool leaves_;
};

TEST(BulletsManager, ABulletLeavingMidPassNeitherSkipsTheNextNorIsDrawn) {
    testing::TestEngine world;
    world.engine.createObject("bullets").addComponent<BulletsManager>();
    std::vector<std::string> journal;
    ScriptedBullet a(journal, "a", false);
    ScriptedBullet b(journal, "b", true);
    ScriptedBullet c(journal, "c", false);
    for (IBullets* bullet :
         {static_cast<IBullets*>(&a), static_cast<IBullets*>(&b), static_cast<IBullets*>(&c)})
        bullet->Register();

    BulletsManager::Instance()->Tick();

    // b has its update but no render, and c still gets both although b dropped out just before it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.update", "a.render", "b.update", "c.update", "c.render"}));
    EXPECT_EQ(BulletsManager::Instance()->size_bullets(), 2);
}

TEST(BulletsManager, TicksAfterTheLateUpdatesEveryTickOfGameTimeAndStopsWithTheGame) {
    testing::TestEngine world;
    world.engine.createObject("bullets").addComponent<BulletsManager>();
    std::vector<std::string> journal;
    ScriptedBullet a(journal, "a", false);
    a.Register();

    // 1/30 s frames are longer than a tick: one tick per frame.
    for (int frame = 0; frame < 10; ++frame) world.engine.step(1.0 / 30.0);
    // A tick writes two entries for the one bullet, an update and a render, so 20 entries mean 10
    // ticks.
    const auto ticks = journal.size() / 2;
    EXPECT_GE(ticks, 9u);
    EXPECT_LE(ticks, 10u);

    // The steps below still pass 1/30 s each, but at scale 0 no game time builds up, so the count
    // must stay put.
    world.engine.time().setTimeScale(0.0F);
    for (int frame = 0; frame < 10; ++frame) world.engine.step(1.0 / 30.0);
    EXPECT_EQ(journal.size() / 2, ticks) << "a paused game moves no bullet";
}

}  // namespace
}  // namespace convoy
