/*
 * Turns lines of text into SDL textures and keeps them for reuse. A request first looks in the
 * hash index; on a miss it opens or reuses a font, renders the line, uploads it and puts the entry
 * at the front of a list. The index holds iterators into that list, so an entry has to leave both
 * together. A hit moves its entry to the front and stamps it with the current sweep, which is why
 * both ways of dropping lines only need to look at the tail.
 */
#include "platform/sdl/text_cache.h"

#include <functional>

#include "platform/log.h"

namespace convoy::platform::sdl {

FontFiles DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
            "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
}

// The ink's alpha is left out, which is harmless because line() stores 255 in every key. Equal
// keys hash alike; different keys that collide are told apart by Key's equality.
std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    const std::size_t text = std::hash<std::string>{}(key.text);
    const std::size_t ink =
        (static_cast<std::size_t>(key.ink.r) << 16) | (static_cast<std::size_t>(key.ink.g) << 8) | key.ink.b;
    return text ^ (static_cast<std::size_t>(key.pixelSize) << 1) ^ (key.bold ? 0x9e3779b9u : 0u) ^
           (ink << 24);
}

// A capacity of 0 becomes 1, since eviction runs right after an insert and would otherwise destroy
// the texture line() is about to return.
TextCache::TextCache(SDL_Renderer* renderer, FontFiles files, std::size_t capacity)
    : renderer_(renderer), files_(std::move(files)), capacity_(capacity > 0 ? capacity : 1) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) LogError(std::string("text: font library failed to start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    index_.clear();
    entries_.clear();
    // Fonts must be closed while the library is still up, so this precedes TTF_Quit. If the
    // library never started, font() opened nothing and the map is empty.
    for (auto& [key, opened] : fonts_) TTF_CloseFont(opened);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    if (const auto found = fonts_.find({pixelSize, bold}); found != fonts_.end()) return found->second;
    // The flag is per weight, not per size: one failed open stops attempts at new sizes of that
    // weight, while sizes already open are still found above.
    bool& missing = fontMissing_[bold ? 1 : 0];
    if (missing) return nullptr;
    const std::filesystem::path& file = bold ? files_.bold : files_.regular;
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (!opened) {
        missing = true;
        LogError("text: cannot open font " + file.string() + ": " + TTF_GetError() + "; texts are skipped");
        return nullptr;
    }
    fonts_.emplace(std::make_pair(pixelSize, bold), opened);
    return opened;
}

TextTexture TextCache::line(std::string_view text, int pixelSize, bool bold, Color ink) {
    if (text.empty() || pixelSize <= 0) return {};
    // Alpha is fixed at 255 so that a text fading in or out keeps hitting one entry instead of
    // adding one per alpha step.
    Key key{std::string(text), pixelSize, bold, {ink.r, ink.g, ink.b, 255}};
    if (const auto found = index_.find(key); found != index_.end()) {
        // Splicing relinks the node without invalidating iterators, so the index stays correct.
        entries_.splice(entries_.begin(), entries_, found->second);
        Entry& entry = *found->second;
        entry.usedInSweep = sweep_;
        return {entry.texture.get(), entry.width, entry.height};
    }
    TTF_Font* face = font(pixelSize, bold);
    if (!face) return {};
    const SurfacePtr surface(
        TTF_RenderUTF8_Blended(face, key.text.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255}));
    if (!surface) return {};
    ++rasterised_;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The caller gets a bare pointer; the cache keeps the texture, and the pointer dies when the
    // entry is dropped.
    const TextTexture made{texture.get(), surface->w, surface->h};
    // The key is copied here because the next statement moves it into the index.
    entries_.push_front({key, std::move(texture), made.width, made.height, sweep_});
    index_.emplace(std::move(key), entries_.begin());
    evictBeyondCapacity();
    return made;
}

std::size_t TextCache::releaseUnused() {
    // Most recently used first: the unused lines are the tail.
    std::size_t released = 0;
    // Stamps never rise towards the tail, so the loop can stop at the first current one. In sweep
    // 3, stamps 3, 3, 2 from front to back lose only the last entry; the survivors must then be
    // used during sweep 4 to outlast the next call.
    while (!entries_.empty() && entries_.back().usedInSweep != sweep_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
        ++released;
    }
    ++sweep_;
    return released;
}

void TextCache::evictBeyondCapacity() {
    while (entries_.size() > capacity_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

}  // namespace convoy::platform::sdl
