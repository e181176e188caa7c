#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/geometry.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

// Noto Sans from Debian's fonts-noto-core.
FontFiles DefaultFontFiles();

// A line of text rendered in its ink, faded when drawn; `width`/`height` in texture pixels.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Text textures for one SDL renderer, kept by (text, size, weight, ink) and dropped least recently used first
// once `capacity` lines are held: counters and timers change every second and would otherwise pile up.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontFiles files, std::size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty when the text is empty or the font is missing (logged once per font file). The ink's alpha is
    // left to the drawing: a line is drawn in its own colours because tinting every pixel as it is copied
    // costs a software renderer several times a plain copy.
    TextTexture line(std::string_view text, int pixelSize, bool bold, Color ink = kWhite);
    std::size_t size() const { return entries_.size(); }
    // Lines the font library has drawn so far; a frame of unchanged texts adds none.
    std::size_t rasterised() const { return rasterised_; }
    // Drops the lines not drawn since the previous call; answers how many went.
    std::size_t releaseUnused();

  private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        Color ink;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
        int width;
        int height;
        std::uint64_t usedInSweep;
    };

    TTF_Font* font(int pixelSize, bool bold);
    void evictBeyondCapacity();

    SDL_Renderer* renderer_;
    FontFiles files_;
    std::size_t capacity_;
    bool ttfReady_ = false;
    std::size_t rasterised_ = 0;
    std::uint64_t sweep_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::array<bool, 2> fontMissing_{};  // regular, bold
    std::list<Entry> entries_;           // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace convoy::platform::sdl
