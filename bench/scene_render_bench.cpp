/*
 * Times how long the scene renderer takes to turn a crowded scene into a draw list, without
 * painting it. The scene is built once, outside the timed loop, and then stays unchanged, so each
 * iteration builds the list from the same objects.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace {

using namespace convoy::platform;

// A busy board: 200 vehicles, enemies and bullets in lanes, 50 texts split between floating world texts and
// a HUD of labels under a canvas group.
void BuildBusyScene(Engine& engine) {
    engine.createObject("camera").addComponent<CameraRig>();
    auto& board = engine.createObject("board");
    for (int i = 0; i < 200; ++i) {
        auto& item = engine.createObject("item", &board);
        auto& sprite = item.addComponent<SpriteRenderer>(i % 2 == 0 ? "cell" : "truck_03", Vec2{1, 1});
        // Orders 0 to 6 alternate from item to item, so creation order is not drawing order; the
        // damage texts use 10, above them all.
        sprite.sortingOrder = i % 7;
        // Five to a row, rows 0.4 apart: item 7 sits at x 0, y -7.6.
        item.transform().setLocalPosition(
            {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) * 0.4f - 8, 0});
    }
    for (int i = 0; i < 25; ++i) {
        auto& damage = engine.createObject("damage");
        damage.addComponent<TextLabel>(std::to_string(i * 37) + "K", DrawSpace::World).sortingOrder = 10;
        damage.transform().setPosition({static_cast<float>(i % 5), static_cast<float>(i / 5), 0});
    }
    auto& hud = engine.createObject("hud");
    hud.addComponent<UiRect>().stretchToParent();
    hud.addComponent<CanvasGroup>().setAlpha(0.9f);
    for (int i = 0; i < 25; ++i) {
        auto& label = engine.createObject("label", &hud);
        auto& rect = label.addComponent<UiRect>();
        rect.setAnchor({0, 1});
        // Each label hangs 30 below the one before, from -20 down to -740.
        rect.anchoredPosition = {60, -20.0f - static_cast<float>(i) * 30};
        label.addComponent<TextLabel>("$" + std::to_string(i * 1000));
    }
}

void BM_SceneDrawListBuild(benchmark::State& state) {
    Engine engine;
    EngineScope scope(engine);
    BuildBusyScene(engine);
    SceneRenderer renderer;
    for (auto _ : state) benchmark::DoNotOptimize(renderer.build(engine).submitted().size());
    // 200 sprites and 50 texts; this number must follow the loop counts in BuildBusyScene.
    state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(BM_SceneDrawListBuild);

}  // namespace
