#include "board/node_grid_component.h"

#include "economy/game_data.h"

namespace convoy {

void NodeGridComponent::awake() {
    if (const GameData* data = GameData::InstanceAwake()) {
        if (_ItemNodeImage == nullptr) _ItemNodeImage = &data->ItemNodeIdleImage;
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

bool NodeGridComponent::IsPartShown(std::string_view part) const {
    const platform::SceneObject* found = Part(part);
    return found != nullptr && found->activeSelf();
}

void NodeGridComponent::EnableIconItem(int level, std::string_view /*key*/) {
    const std::string* icon = _ItemNodeImage != nullptr ? _ItemNodeImage->GetIcon(level) : nullptr;
    ghostPicture_ = icon != nullptr ? *icon : std::string();
    ShowPart(IconItemPart, true);
}

void NodeGridComponent::DisableIconItem() { ShowPart(IconItemPart, false); }

void NodeGridComponent::EnableIconBack() {
    ShowPart(IconBackPart, true);
    _IsBusy = true;
}

void NodeGridComponent::DisableIconBack() {
    ShowPart(IconBackPart, false);
    _IsBusy = false;
}

void NodeGridComponent::EnableOutline(int instanceId, int level) {
    // Only a different vehicle of the same level, in a cell that takes merges, lights up.
    if (_Level == level && _InstanceId != instanceId && !_IsBusy && _IsActive) ShowPart(OutlinePart, true);
}

void NodeGridComponent::DisableOutline() { ShowPart(OutlinePart, false); }

void NodeGridComponent::SetInfo(int instanceId, int level) {
    _InstanceId = instanceId;
    _Level = level;
}

void NodeGridComponent::EnableLevel(int level) {
    const std::string* icon = numberIcon_ != nullptr ? numberIcon_->GetIcon(level) : nullptr;
    badgePicture_ = icon != nullptr ? *icon : std::string();
    ShowPart(LevelPart, true);
}

void NodeGridComponent::DisableLevel() { ShowPart(LevelPart, false); }

}  // namespace convoy
