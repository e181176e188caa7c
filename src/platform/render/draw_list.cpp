/*
 * Collects shapes with their sorting order and hands them back as pointers in painting order.
 * Group opacity is folded into each shape as it is added, so whoever reads the list needs to know
 * nothing about groups.
 */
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
    // Each entry already holds the product of its outer groups: 0.5 inside 0.5 stores 0.25, so add
    // needs just the top one.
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
    ordered(order);
    return order;
}

void DrawList::ordered(std::vector<const DrawItem*>& order) const {
    order.clear();
    order.reserve(items_.size());
    // These point into items_, so a later add or clear may leave them dangling.
    for (const auto& item : items_) order.push_back(&item);
    // The items sit in one array in submission order, so their addresses break ties as a stable sort
    // would, without the buffer std::stable_sort takes every call.
    std::sort(order.begin(), order.end(), [](const DrawItem* a, const DrawItem* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a < b;
    });
}

float OpacityOf(const DrawShape& shape) {
    return std::visit([](const auto& item) { return item.opacity; }, shape);
}

float FitShare(float width, float maxWidth) {
    if (maxWidth <= 0.0f || width <= maxWidth) return 1.0f;
    return maxWidth / width;
}

}  // namespace convoy::platform
