/*
 * Draws a board cell by switching its named child objects on and off and by putting level pictures
 * into their sprites. The lookup by name gives null for a missing child, and the callers then skip
 * the step, so a cell built without some part still works. SetInfo, SetState and the away marker's
 * calls leave behind the identity, level and flags that EnableOutline tests, so they must be up to
 * date before outlines are asked for.
 */
#include "board/node_grid_component.h"

#include "economy/game_data.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

// A locked cell shows through faintly under its padlock.
constexpr float kLockedCellOpacity = 0.45f;

}  // namespace

void NodeGridComponent::awake() {
    // Tables given to the constructor win; the shared ones only fill the gaps. The pointers aim
    // into GameData itself, so it must outlive the cell's use of them.
    if (const GameData* data = GameData::InstanceAwake()) {
        if (itemNodeImage_ == nullptr) itemNodeImage_ = &data->ItemNodeIdleImage;
        if (numberIcon_ == nullptr) numberIcon_ = &data->NumberIcon;
    }
}

platform::SceneObject* NodeGridComponent::Part(std::string_view name) const {
    for (platform::SceneObject* child : sceneObject().children()) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

void NodeGridComponent::ShowPart(std::string_view name, bool shown) const {
    if (platform::SceneObject* part = Part(name)) part->setActive(shown);
}

void NodeGridComponent::ShowPartPicture(std::string_view name, const std::string* picture) const {
    platform::SceneObject* part = Part(name);
    if (part == nullptr) return;
    // Without a picture the sprite is emptied, so the one drawn for an earlier level does not
    // linger. The part is switched on in either case.
    if (auto* sprite = part->getComponent<platform::SpriteRenderer>())
        sprite->picture = picture != nullptr ? *picture : std::string();
    part->setActive(true);
}

bool NodeGridComponent::IsPartShown(std::string_view part) const {
    const platform::SceneObject* found = Part(part);
    return found != nullptr && found->activeSelf();
}

const std::string& NodeGridComponent::PartPicture(std::string_view name) const {
    // Static because a reference is returned: the empty answer has to outlive the call.
    static const std::string none;
    const platform::SceneObject* part = Part(name);
    const auto* sprite = part != nullptr ? part->getComponent<platform::SpriteRenderer>() : nullptr;
    return sprite != nullptr ? sprite->picture : none;
}

void NodeGridComponent::EnableIconItem(int level, std::string_view /*key*/) {
    ShowPartPicture(IconItemPart, itemNodeImage_ != nullptr ? itemNodeImage_->GetIcon(level) : nullptr);
}

void NodeGridComponent::DisableIconItem() { ShowPart(IconItemPart, false); }

void NodeGridComponent::EnableIconBack() {
    ShowPart(IconBackPart, true);
    // Changes together with the marker: while it is set, EnableOutline refuses the cell.
    isBusy_ = true;
}

void NodeGridComponent::DisableIconBack() {
    ShowPart(IconBackPart, false);
    isBusy_ = false;
}

// After SetInfo(7, 3), a call with (9, 3) can light the cell, (7, 3) is the same vehicle and (9,
// 4) another level. A refused call does not put out an outline that is already lit; that takes
// DisableOutline.
void NodeGridComponent::EnableOutline(int instanceId, int level) {
    // Only a different vehicle of the same level, in a cell that takes merges, lights up.
    if (level_ == level && instanceId_ != instanceId && !isBusy_ && isActive_) ShowPart(OutlinePart, true);
}

void NodeGridComponent::DisableOutline() { ShowPart(OutlinePart, false); }

void NodeGridComponent::SetInfo(int instanceId, int level) {
    instanceId_ = instanceId;
    level_ = level;
}

void NodeGridComponent::EnableLevel(int level) {
    ShowPartPicture(LevelPart, numberIcon_ != nullptr ? numberIcon_->GetIcon(level) : nullptr);
}

void NodeGridComponent::DisableLevel() { ShowPart(LevelPart, false); }

void NodeGridComponent::SetLocked(bool locked) {
    ShowPart(LockPart, locked);
    // This sprite sits on the cell's own object, not on a child part, and unlocking brings it back
    // to full opacity.
    if (auto* back = getComponent<platform::SpriteRenderer>())
        back->opacity = locked ? kLockedCellOpacity : 1.0f;
}

}  // namespace convoy
