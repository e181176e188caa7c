#include "platform/render/draw_list.h"

#include <algorithm>
#include <cassert>

namespace convoy::platform {

void DrawList::add(int sortingOrder, DrawShape shape) {
    if (!groupOpacity_.empty()) {
        std::visit([&](auto& item) { item.opacity *= groupOpacity_.back(); }, shape);
    }
    items_.push_back({sortingOrder, std::move(shape)});
}

void DrawList::beginGroup(float opacity) {
    const float outer = groupOpacity_.empty() ? 1.0f : groupOpacity_.back();
    groupOpacity_.push_back(outer * std::clamp(opacity, 0.0f, 1.0f));
}

void DrawList::endGroup() {
    assert(!groupOpacity_.empty() && "endGroup without beginGroup");
    if (!groupOpacity_.empty()) groupOpacity_.pop_back();
}

void DrawList::clear() {
    items_.clear();
    groupOpacity_.clear();
}

std::vector<const DrawItem*> DrawList::ordered() const {
    std::vector<const DrawItem*> order;
    order.reserve(items_.size());
    for (const auto& item : items_) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->sortingOrder < b->sortingOrder; });
    return order;
}

float OpacityOf(const DrawShape& shape) {
    return std::visit([](const auto& item) { return item.opacity; }, shape);
}

float FitShare(float width, float maxWidth) {
    if (maxWidth <= 0.0f || width <= maxWidth) return 1.0f;
    return maxWidth / width;
}

}  // namespace convoy::platform
