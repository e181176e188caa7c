/*
 * Pins down two checks on the machine's graphics: whether an OpenGL renderer name means drawing on
 * the processor, and whether a device folder shows something that can render. Names are plain
 * strings and devices are empty files in temporary folders, so the results don't depend on the
 * machine running the tests.
 */
#include "platform/sdl/window_renderer_choice.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace convoy::platform::sdl {
namespace {

TEST(WindowRendererChoice, OnlyRasterisersOnTheProcessorAreTakenForSoftware) {
    struct Case {
        const char* glRenderer;
        bool onProcessor;
    };
    // One graphics card's name mentions LLVM with a version, just as the llvmpipe one does, yet
    // must count as hardware, so a match on LLVM alone would fail here.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on SWR", true},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsProcessorRasteriser(c.glRenderer), c.onProcessor) << c.glRenderer;
}

TEST(WindowRendererChoice, AGraphicsDeviceIsARenderNodeOrAnNvidiaCard) {
    convoy::testing::TempDir devices;
    EXPECT_FALSE(HasGraphicsDevice(devices.path())) << "no dri folder at all";
    std::filesystem::create_directory(devices.path() / "dri");
    devices.write("dri/card0", "");
    EXPECT_FALSE(HasGraphicsDevice(devices.path())) << "a display controller alone renders nothing";
    devices.write("dri/renderD128", "");
    EXPECT_TRUE(HasGraphicsDevice(devices.path()));

    // A second folder, without dri, shows that nvidia0 is enough by itself.
    convoy::testing::TempDir nvidia;
    nvidia.write("nvidia0", "");
    EXPECT_TRUE(HasGraphicsDevice(nvidia.path()));
}

}  // namespace
}  // namespace convoy::platform::sdl
