#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/sdl/offscreen_renderer.h"

namespace {

using namespace convoy::platform;

// A busy board: 200 sprites over the road and 50 lines of HUD text, on the software renderer.
DrawList BusyFrame(int frame) {
    DrawList list;
    list.add(0, SpriteItem{.picture = "background", .centre = {270, 480}, .size = {540, 960}});
    for (int i = 0; i < 200; ++i) {
        const float x = 30.0f + static_cast<float>((i * 37) % 480);
        const float y = 30.0f + static_cast<float>((i * 53) % 900);
        list.add(1 + i % 3, SpriteItem{.picture = i % 2 == 0 ? "cell" : "icon",
                                       .centre = {x, y},
                                       .size = {64, 64},
                                       .rotationDegrees = i % 5 == 0 ? static_cast<float>(frame % 360) : 0.0f,
                                       .flipX = i % 7 == 0});
    }
    for (int i = 0; i < 50; ++i) {
        // Half the texts change every frame, like counters; half stay, like labels.
        std::string text =
            i % 2 == 0 ? "Coins " + std::to_string(frame * 50 + i) : "Level " + std::to_string(i);
        list.add(10, TextItem{.text = std::move(text),
                              .position = {270, 20.0f + static_cast<float>(i) * 18.0f},
                              .fontSize = 16.0f + static_cast<float>(i % 3) * 4.0f,
                              .align = TextAlign::Centre,
                              .bold = i % 4 == 0});
    }
    return list;
}

void BM_RenderBusyFrame(benchmark::State& state) {
    sdl::OffscreenRenderer renderer;
    int frame = 0;
    for (auto _ : state) {
        const DrawList list = BusyFrame(frame++);
        renderer.beginFrame(kBlack);
        renderer.draw(list);
        renderer.present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
