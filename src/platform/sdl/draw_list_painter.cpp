/*
 * Draws a list of shapes through an SDL renderer. `clear` only notes the background; `paint` then
 * offers it, with the ordered items, to a layer, and either copies that layer in or fills the
 * background itself, before drawing the items the layer does not hold. Items are given in logical
 * units, and `pixelScale_` turns them into output pixels wherever a texture size or a pixel edge
 * matters. Pictures and lines of text come from two stores that `prepare` and `releaseUnused` look
 * after, so painting and upkeep must ask for them with the same sizes and alphas.
 */
#include "platform/sdl/draw_list_painter.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/sdl/blend_fill.h"

namespace convoy::platform::sdl {
namespace {

Uint8 Alpha(std::uint8_t alpha, float opacity) {
    // The clamp keeps the product within 0..255, so the cast cannot wrap: 200 at opacity 0.5 gives
    // 100, and an opacity of 1.5 counts as 1.
    return static_cast<Uint8>(std::lround(alpha * std::clamp(opacity, 0.0f, 1.0f)));
}

SDL_FRect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// An opaque picture at full opacity covers what is under it: copying beats blending. One faded already is
// drawn as it is.
void TintPicture(const PictureTexture& picture, Color color, float opacity) {
    const Uint8 alpha = Alpha(color.a, opacity);
    // SDL keeps colour, alpha and blend mode with the texture, so all three are set before each
    // draw; otherwise an item would inherit the tint of the last one that used the same picture.
    SDL_SetTextureColorMod(picture.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture.texture, picture.faded ? SDL_ALPHA_OPAQUE : alpha);
    // This tests the item's own alpha, not the value set on the texture: a faded picture is set to
    // opaque above but still has to be blended.
    const bool covers = picture.opaque && alpha == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(picture.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The part of `whole` a fill shows: from the left edge, or up from the bottom edge.
SDL_FRect Shown(const SDL_FRect& whole, float amount, FillDirection direction) {
    SDL_FRect shown = whole;
    if (direction == FillDirection::Horizontal) {
        shown.w = whole.w * amount;
    } else {
        shown.h = whole.h * amount;
        // y grows downwards, so the top edge moves to keep the bottom fixed: y 100, height 40 and
        // amount 0.25 give height 10 at y 130.
        shown.y = whole.y + whole.h - shown.h;
    }
    return shown;
}

// Below this many output pixels a picture is not worth rasterising ahead (it is growing from nothing).
constexpr int kSmallestPrepared = 2;

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, const PictureCatalog& catalog, FontFiles fonts)
    : renderer_(renderer), pictures_(renderer, catalog), texts_(renderer, std::move(fonts)) {}

// Nothing is drawn yet, so that `paint` can hand the background to the layer. A second call before
// then replaces the first colour.
void DrawListPainter::clear(Color background) { pendingBackground_ = background; }

void DrawListPainter::flush() {
    if (!pendingBackground_) return;
    const Color background = *pendingBackground_;
    pendingBackground_.reset();
    // Without blending the background replaces what is there, whatever its alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    // Only the logical screen: a window's letterbox bars are the window's business.
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderFillRect(renderer_, &screen);
}

void DrawListPainter::paint(const DrawList& list) {
    list.ordered(order_);
    bool layered = false;
    // The layer includes the background, so it is only tried when one is pending. A further list
    // painted without a new `clear` goes item by item over what is already drawn.
    if (pendingBackground_) {
        layered = layer_.update(
            renderer_, order_, *pendingBackground_, pixelScale_,
            [this](const DrawItem& item) { paintItem(item); },
            [this](const DrawItem& item) { return pixelsCovered(item); });
        if (layered) {
            // The layer has brought the background with it; left pending, it would be filled over
            // the finished picture by a later `flush`.
            pendingBackground_.reset();
            layerShownSinceCleanUp_ = true;
            layer_.copyTo(renderer_);
        } else {
            flush();
        }
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // The layer knows its items by their place in `order_`, so the list must not be reordered
        // between `update` and this loop.
        if (!layered || !layer_.holds(i)) paintItem(*order_[i]);
    }
}

// Gives the output pixels an item may touch, or an empty rectangle if it draws nothing. It has to
// follow the paint methods: a change to where they draw needs the same change here.
SDL_Rect DrawListPainter::pixelsCovered(const DrawItem& item) {
    if (OpacityOf(item.shape) <= 0.0f) return {};
    SDL_FRect area{};
    if (const auto* sprite = std::get_if<SpriteItem>(&item.shape)) {
        area = Around(sprite->centre, sprite->size);
        if (sprite->rotationDegrees != 0.0f) {
            // Turned any way, the picture stays inside the circle through its corners.
            const float radius = std::hypot(sprite->size.x, sprite->size.y) * 0.5f;
            // A 30 by 40 sprite has a diagonal of 50, so its square is 50 by 50 at any angle.
            area = Around(sprite->centre, {2.0f * radius, 2.0f * radius});
        }
    } else if (const auto* text = std::get_if<TextItem>(&item.shape)) {
        const int pixelSize = textPixels(*text);
        if (pixelSize <= 0) return {};
        // A text's width is known only from its rendered line, so the line is fetched here with
        // the same arguments as in `paintText`.
        const TextTexture line = texts_.line(text->text, pixelSize, text->bold, text->color);
        if (!line.texture) return {};
        area = textArea(*text, line);
    } else if (const auto* fill = std::get_if<FilledImageItem>(&item.shape)) {
        // The whole frame counts however little of it is filled, since the shown part lies within
        // it.
        area = Around(fill->centre, fill->size);
    } else if (const auto* rect = std::get_if<RectItem>(&item.shape)) {
        area = Around(rect->centre, rect->size);
    }
    // A few output pixels to spare: SDL rounds positions and sizes its own way, a picture drawn at its own
    // size is moved onto whole pixels, and a turned one is rounded out to whole pixels again.
    constexpr float kSpare = 4.0f;
    // A negative size puts the far edge first, hence the min and max. With centre 100, width 50
    // and scale 2, the edges 150 and 250 become 146 and 254.
    const float left = std::floor(std::min(area.x, area.x + area.w) * pixelScale_) - kSpare;
    const float right = std::ceil(std::max(area.x, area.x + area.w) * pixelScale_) + kSpare;
    const float top = std::floor(std::min(area.y, area.y + area.h) * pixelScale_) - kSpare;
    const float bottom = std::ceil(std::max(area.y, area.y + area.h) * pixelScale_) + kSpare;
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

void DrawListPainter::paintItem(const DrawItem& item) {
    if (OpacityOf(item.shape) <= 0.0f) return;
    std::visit(
        [this](const auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            // `if constexpr` leaves out the calls that do not fit the shape's type and would not
            // compile. A new shape type needs its own line here, or it is passed over without an
            // error.
            if constexpr (std::is_same_v<Shape, SpriteItem>) paintSprite(shape);
            if constexpr (std::is_same_v<Shape, TextItem>) paintText(shape);
            if constexpr (std::is_same_v<Shape, FilledImageItem>) paintFilledImage(shape);
            if constexpr (std::is_same_v<Shape, RectItem>) paintRect(shape);
        },
        item.shape);
}

std::size_t DrawListPainter::releaseUnused() {
    // Items held by the layer are not painted one by one, so their textures may have gone
    // unrequested for many frames. They are asked for again before the release below, but only if
    // the layer was shown since the last clean-up.
    if (layerShownSinceCleanUp_) keepLayerPictures();
    layerShownSinceCleanUp_ = false;
    return pictures_.releaseUnused() + texts_.releaseUnused();
}

void DrawListPainter::keepLayerPictures() {
    for (const DrawItem& item : layer_.held()) {
        if (const auto* sprite = std::get_if<SpriteItem>(&item.shape)) {
            // The result is dropped; the request itself is the point. Picture, size and alpha must
            // match those in `paintSprite`, or a different texture would be asked for.
            pictures_.texture(sprite->picture, pixelsOf(sprite->size),
                              Alpha(sprite->tint.a, sprite->opacity));
        } else if (const auto* fill = std::get_if<FilledImageItem>(&item.shape);
                   fill && !fill->picture.empty()) {
            pictures_.texture(fill->picture, pixelsOf(fill->size), Alpha(fill->color.a, fill->opacity));
        } else if (const auto* text = std::get_if<TextItem>(&item.shape); text && textPixels(*text) > 0) {
            texts_.line(text->text, textPixels(*text), text->bold, text->color);
        }
    }
}

void DrawListPainter::prepare(const DrawList& everything) {
    // Earlier pins go first, so that only the pictures of this list are prepared afresh.
    pictures_.unpinPrepared();
    for (const DrawItem& item : everything.submitted()) {
        const auto prepare = [this](const std::string& picture, Vec2 size) {
            const PixelSize pixels = pixelsOf(size);
            // A fill without a picture is a plain bar and has nothing to prepare.
            if (picture.empty() || pixels.width < kSmallestPrepared || pixels.height < kSmallestPrepared)
                return;
            pictures_.prepare(picture, pixels);
        };
        if (const auto* sprite = std::get_if<SpriteItem>(&item.shape)) prepare(sprite->picture, sprite->size);
        if (const auto* fill = std::get_if<FilledImageItem>(&item.shape)) prepare(fill->picture, fill->size);
    }
}

// A negative size asks for the same texture as its positive twin. Requests and the comparison in
// `areaOf` both use this rounding, so a picture made to measure is recognised as such.
PixelSize DrawListPainter::pixelsOf(Vec2 size) const {
    return {static_cast<int>(std::lround(std::abs(size.x) * pixelScale_)),
            static_cast<int>(std::lround(std::abs(size.y) * pixelScale_))};
}

int DrawListPainter::textPixels(const TextItem& text) const {
    // The result can be 0 or less for a text scaled away; callers check for that before asking for
    // a line.
    return static_cast<int>(std::lround(text.fontSize * pixelScale_));
}

SDL_FRect DrawListPainter::areaOf(Vec2 centre, Vec2 size, const PictureTexture& picture) const {
    // A texture of another size is stretched over the exact logical area, where whole pixels gain
    // nothing.
    if (!(picture.size == pixelsOf(size))) return Around(centre, size);
    // At scale 1.5 a left edge at 10.4 falls on pixel 15.6; it moves to 16, which is 10.67 in
    // logical units. The size comes from the texture too, so the copy is one to one.
    const auto snap = [this](float logical) { return std::round(logical * pixelScale_) / pixelScale_; };
    const float width = static_cast<float>(picture.size.width) / pixelScale_;
    const float height = static_cast<float>(picture.size.height) / pixelScale_;
    return {snap(centre.x - width * 0.5f), snap(centre.y - height * 0.5f), width, height};
}

void DrawListPainter::paintSprite(const SpriteItem& sprite) {
    // The alpha goes along because the picture may come back already faded, which `TintPicture`
    // then takes into account.
    const PictureTexture picture =
        pictures_.texture(sprite.picture, pixelsOf(sprite.size), Alpha(sprite.tint.a, sprite.opacity));
    if (!picture.texture) return;
    // The checker ignores tint, so a missing picture is never mistaken for a coloured one.
    TintPicture(picture, pictures_.isPlaceholder(picture.texture) ? kWhite : sprite.tint, sprite.opacity);
    const SDL_FRect area = areaOf(sprite.centre, sprite.size, picture);
    if (sprite.rotationDegrees == 0.0f && !sprite.flipX && !sprite.flipY) {
        // The plain copy: a software renderer turns every rotated copy into a rotozoom of its own.
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &area);
        return;
    }
    // The two flips are separate bits and may be combined. The null centre below makes SDL turn
    // the picture about the middle of `area`.
    const int flip = (sprite.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &area, sprite.rotationDegrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

SDL_FRect DrawListPainter::textArea(const TextItem& text, const TextTexture& line) const {
    // A line too long for its box shrinks as a whole rather than running over its neighbours.
    const float natural = static_cast<float>(line.width) / pixelScale_;
    // The share applies to width and height alike, and the line stays centred on its y. At scale 2
    // a line of 400 by 40 pixels is 200 by 20 logical; a share of 0.5 makes it 100 by 10.
    const float share = FitShare(natural, text.maxWidth);
    const float width = natural * share;
    const float height = static_cast<float>(line.height) / pixelScale_ * share;
    float left = text.position.x;
    if (text.align == TextAlign::Centre) left -= width * 0.5f;
    if (text.align == TextAlign::Right) left -= width;
    return {left, text.position.y - height * 0.5f, width, height};
}

void DrawListPainter::paintText(const TextItem& text) {
    // A text scaled down to nothing (a label waiting to pop in) draws nothing, not a speck.
    const int pixelSize = textPixels(text);
    if (pixelSize <= 0) return;
    const TextTexture line = texts_.line(text.text, pixelSize, text.bold, text.color);
    if (!line.texture) return;
    const SDL_FRect area = textArea(text, line);
    // Opacity is not part of the request for the line, so a fading text asks for the same line in
    // every frame.
    SDL_SetTextureAlphaMod(line.texture, Alpha(text.color.a, text.opacity));
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &area);
}

void DrawListPainter::paintFilledImage(const FilledImageItem& fill) {
    const float amount = std::clamp(fill.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const SDL_FRect whole = Around(fill.centre, fill.size);
    if (fill.picture.empty()) {
        fillRect(Shown(whole, amount, fill.direction), fill.color, fill.opacity);
        return;
    }
    const PictureTexture picture =
        pictures_.texture(fill.picture, pixelsOf(fill.size), Alpha(fill.color.a, fill.opacity));
    if (!picture.texture) return;
    const int textureWidth = picture.size.width;
    const int textureHeight = picture.size.height;
    // Show the same part of the picture as of the frame, so the picture is cut, not squeezed.
    SDL_Rect source{0, 0, textureWidth, textureHeight};
    if (fill.direction == FillDirection::Horizontal) {
        // At least one column is shown, as a small amount could round to none: 64 wide at 0.005
        // gives 0.32.
        source.w = std::max(1, static_cast<int>(std::lround(textureWidth * amount)));
    } else {
        source.h = std::max(1, static_cast<int>(std::lround(textureHeight * amount)));
        source.y = textureHeight - source.h;
    }
    SDL_FRect shown = Shown(areaOf(fill.centre, fill.size, picture), amount, fill.direction);
    // The cut falls on a whole texture row or column, so the target is measured from `source`, not
    // from the amount. A texture 50 high at 0.25 shows 13 rows from row 37; at scale 2 that is 6.5
    // high, 18.5 below the top, where the plain share would be 6.25 and squeeze the rows.
    if (picture.size == pixelsOf(fill.size)) {
        // Drawn at its own size: the cut part is copied pixel for pixel.
        const SDL_FRect area = areaOf(fill.centre, fill.size, picture);
        shown = {area.x, area.y + static_cast<float>(source.y) / pixelScale_,
                 static_cast<float>(source.w) / pixelScale_, static_cast<float>(source.h) / pixelScale_};
    }
    TintPicture(picture, pictures_.isPlaceholder(picture.texture) ? kWhite : fill.color, fill.opacity);
    SDL_RenderCopyF(renderer_, picture.texture, &source, &shown);
}

void DrawListPainter::paintRect(const RectItem& rect) {
    const SDL_FRect area = Around(rect.centre, rect.size);
    const float edge = std::min({rect.outlineWidth, area.w * 0.5f, area.h * 0.5f});
    // Without an outline width, or when opposite edges meet, the rectangle is solid: 10 by 6 with
    // an outline of 3 leaves no hole.
    if (rect.outlineWidth <= 0.0f || edge * 2.0f >= std::min(area.w, area.h)) {
        fillRect(area, rect.color, rect.opacity);
        return;
    }
    // The side bars run only between the top and bottom ones, so that a translucent outline is not
    // blended twice at the corners. A height of 40 with an edge of 2 leaves 36.
    const float innerHeight = area.h - 2.0f * edge;
    fillRect({area.x, area.y, area.w, edge}, rect.color, rect.opacity);
    fillRect({area.x, area.y + area.h - edge, area.w, edge}, rect.color, rect.opacity);
    fillRect({area.x, area.y + edge, edge, innerHeight}, rect.color, rect.opacity);
    fillRect({area.x + area.w - edge, area.y + edge, edge, innerHeight}, rect.color, rect.opacity);
}

void DrawListPainter::fillRect(const SDL_FRect& area, Color color, float opacity) {
    const Uint8 alpha = Alpha(color.a, opacity);
    // `BlendFill` writes straight into `screen_`, so it is used only while no other render target
    // is set; with one set, the pixels would land in the wrong place.
    if (alpha != SDL_ALPHA_OPAQUE && screen_ != nullptr && SDL_GetRenderTarget(renderer_) == nullptr) {
        // The output pixels SDL's software renderer would fill for this rectangle.
        const SDL_Rect pixels{static_cast<int>(area.x * pixelScale_), static_cast<int>(area.y * pixelScale_),
                              std::max(static_cast<int>(area.w * pixelScale_), 1),
                              std::max(static_cast<int>(area.h * pixelScale_), 1)};
        SDL_RenderFlush(renderer_);  // what is queued goes under the rectangle
        // False means that nothing was drawn because of the surface's format, and the renderer
        // does the blending below.
        if (BlendFill(screen_, pixels, {color.r, color.g, color.b, alpha})) return;
    }
    // An opaque bar is filled, not blended.
    SDL_SetRenderDrawBlendMode(renderer_,
                               alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
    SDL_RenderFillRectF(renderer_, &area);
}

}  // namespace convoy::platform::sdl
