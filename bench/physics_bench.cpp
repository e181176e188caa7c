/*
 * Times physics queries and whole frames against one fixed battlefield of 41 boxes and circles.
 * The query benchmarks call the physics world directly, with box sweeps or a circle overlap, while
 * the last one moves the bodies and steps the engine. Each benchmark builds its own Battlefield,
 * whose constructor ends with one step, and reads the allocation count just before and just after
 * the timed loop, so setup shows in neither the times nor the allocation counters.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "platform/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/trigger_collider.h"

namespace {

using convoy::platform::BoxCollider2D;
using convoy::platform::CircleCollider2D;
using convoy::platform::Collider2D;
using convoy::platform::Engine;
using convoy::platform::EngineScope;
using convoy::platform::QueryFilter;
using convoy::platform::Rigidbody2D;
using convoy::platform::TriggerCollider;
using convoy::platform::Vector2;

constexpr int kSweepsPerFrame = 300;

// Allocations are read straight after the timed loop: the counters' own map allocates when filled.

// A wave in play: 30 board cells in a 5 x 6 grid at the bottom, 10 enemies above them (boxes and circles,
// some turned) and the death box under the board.
struct Battlefield {
    Engine engine;
    // Declared after the engine it refers to, so it is built later and destroyed first.
    EngineScope scope{engine};
    std::vector<Rigidbody2D*> enemies;

    Battlefield() {
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 5; ++column) {
                auto& cell = engine.createObject("cell");
                cell.setTag("Board");
                // Centres lie 1 apart and boxes are 0.9 wide, which leaves gaps of 0.1. The grid's
                // centres run from x -2 to 2 and y -6 to -1.
                cell.transform().setPosition({-2.0f + column, -6.0f + row, 0});
                cell.addComponent<BoxCollider2D>(Vector2{0.9f, 0.9f});
            }
        }
        for (int i = 0; i < 10; ++i) {
            auto& enemy = engine.createObject("enemy");
            enemy.setTag("Enemy");
            auto& body = enemy.addComponent<Rigidbody2D>();
            // Heights repeat every four enemies (2.0, 2.7, 3.4, 4.1) while x runs from -2.5 to
            // 2.45, so the wave is staggered.
            body.setPosition(Vector2{-2.5f + 0.55f * i, 2.0f + 0.7f * (i % 4)});
            if (i % 2 == 0) {
                // The turn grows with the index: enemy 2 stands at 30 degrees, enemy 8 at 120.
                enemy.transform().setRotation(15.0f * i);
                enemy.addComponent<BoxCollider2D>(Vector2{0.8f, 0.8f});
            } else {
                enemy.addComponent<CircleCollider2D>(0.4f);
            }
            enemies.push_back(&body);
        }
        auto& deathBox = engine.createObject("deathBox");
        deathBox.transform().setPosition({0, -9, 0});
        // Spans y -9.5 to -8.5, clear of the lowest cells, whose bottom edge is at -6.45.
        deathBox.addComponent<BoxCollider2D>(Vector2{10, 1}).setTrigger(true);
        deathBox.addComponent<TriggerCollider>().enterEvent().add([](Collider2D&) {});
        // Gives the engine one frame with the finished scene before a benchmark starts timing.
        engine.step(1.0 / 60);
    }
};

// One bullet tick: every bullet sweeps its box up the screen over the step it is about to take.
void SweepFrame(benchmark::State& state, const QueryFilter& filter) {
    Battlefield field;
    auto& world = field.engine.physics();
    int hits = 0;
    const long long before = convoy::bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kSweepsPerFrame; ++i) {
            // The starts climb a diagonal from (-2.5, -3) to about (2.49, 2.98), so the sweeps
            // begin both below the wave and inside it.
            const Vector2 from{-2.5f + 0.0167f * i, -3.0f + 0.02f * i};
            if (world.boxCast(from, {0.12f, 0.3f}, 90, {0, 1}, 0.2f, filter)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    const long long allocated = convoy::bench::AllocationCount() - before;
    state.SetItemsProcessed(state.iterations() * kSweepsPerFrame);
    // kIsRate divides the count by the elapsed seconds and kInvert turns that over, which gives
    // time per query: 3,000,000 queries in 0.15 s come to 50 ns.
    state.counters["ns_per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSweepsPerFrame),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

void BM_BulletSweepsEnemiesOnly(benchmark::State& state) { SweepFrame(state, QueryFilter::tagged("Enemy")); }
BENCHMARK(BM_BulletSweepsEnemiesOnly)->Unit(benchmark::kMicrosecond);

void BM_BulletSweepsAnyCollider(benchmark::State& state) { SweepFrame(state, {}); }
BENCHMARK(BM_BulletSweepsAnyCollider)->Unit(benchmark::kMicrosecond);

// A rocket's blast over the wave.
void BM_RocketBlast(benchmark::State& state) {
    Battlefield field;
    auto& world = field.engine.physics();
    std::vector<Collider2D*> caught;
    // Reserved before counting begins; the ten enemies one call can find fit well within 64.
    caught.reserve(64);
    const long long before = convoy::bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.overlapCircle({0, 3}, 1.5f, caught, QueryFilter::tagged("Enemy")));
    }
    const long long allocated = convoy::bench::AllocationCount() - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RocketBlast);

// A whole frame with the enemies moving by their bodies: the physics pass syncs and checks the death box.
void BM_FrameWithMovingEnemies(benchmark::State& state) {
    Battlefield field;
    float drift = 0.0f;
    const long long before = convoy::bench::AllocationCount();
    for (auto _ : state) {
        // A sawtooth: drift climbs by 0.01 a frame and drops to 0 once past 1. The bodies
        // therefore sink for about 50 frames and rise for about 50, staying within roughly half a
        // unit of their start.
        drift = drift > 1.0f ? 0.0f : drift + 0.01f;
        for (Rigidbody2D* body : field.enemies)
            body->setPosition(body->position() + Vector2{0, drift > 0.5f ? 0.01f : -0.01f});
        field.engine.step(1.0 / 60);
    }
    const long long allocated = convoy::bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithMovingEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
