#pragma once

#include <filesystem>

#include "platform/asset_caches.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

// What the game needs from a screen: paint one frame's draw list, show it, and keep a picture of it. It
// keeps the textures it painted with; the periodic clean-up lets go of those no frame used lately.
class Renderer : public AssetCache {
  public:
    ~Renderer() override = default;

    // Starts a frame by filling the whole logical screen with `background`.
    virtual void beginFrame(Color background) = 0;
    // Paints the list over what is already in this frame; may be called more than once per frame.
    virtual void draw(const DrawList& list) = 0;
    // Gets every picture of the list ready to paint at its size, so frames need not; what was prepared
    // before is kept only while frames still paint it. Best called while a loading screen is up.
    virtual void prepare(const DrawList& everything) = 0;
    virtual void present() = 0;
    // The last presented frame at logical size as a PNG file; false when it could not be written.
    virtual bool writePng(const std::filesystem::path& file) = 0;
};

}  // namespace convoy::platform
