#pragma once

#include "platform/object_ref.h"
#include "platform/vector3.h"

namespace convoy {

namespace platform {
class Component;
class SceneObject;
class TextLabel;
class UiImage;
}  // namespace platform

// The screen pieces the HUD drives, set by the layout. Every one may be missing; the HUD then skips it.
struct HudParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::TextLabel> _TextDiamonds;
    platform::ObjectRef<platform::SceneObject> transform_diamonds;
    platform::ObjectRef<platform::TextLabel> _TextCoca;
    platform::ObjectRef<platform::TextLabel> _TextLevel;
    platform::ObjectRef<platform::TextLabel> _TextCoins;
    platform::ObjectRef<platform::TextLabel> _TextProfitPerSec;
    platform::ObjectRef<platform::SceneObject> transform_box;
    platform::ObjectRef<platform::UiImage> _LevelProcess;
    platform::ObjectRef<platform::SceneObject> _TransformHubDiamonds;
    platform::ObjectRef<platform::SceneObject> _TransformHubCoca;
    platform::ObjectRef<platform::TextLabel> _TextExp;
    platform::ObjectRef<platform::SceneObject> FxMultiCoins;
    platform::ObjectRef<platform::SceneObject> FxSpeedUp;
    platform::ObjectRef<platform::SceneObject> FxX5Coins;
    platform::ObjectRef<platform::SceneObject> transform_icon_lucky_wheel;
    platform::ObjectRef<platform::SceneObject> transform_speed_up_button;
    platform::ObjectRef<platform::SceneObject> transform_equipments_button;
    platform::ObjectRef<platform::SceneObject> transform_shop_button;
    platform::ObjectRef<platform::SceneObject> transform_notice_equipments;
    platform::ObjectRef<platform::SceneObject> transform_notice_shop;
    platform::ObjectRef<platform::TextLabel> item_price_buy;
    platform::ObjectRef<platform::TextLabel> item_level_buy;  // the level the buy button buys
    platform::ObjectRef<platform::UiImage> item_icon;
    platform::ObjectRef<platform::SceneObject> transform_game_over;
    platform::ObjectRef<platform::TextLabel> text_game_over;
    platform::ObjectRef<platform::TextLabel> text_description_game_over;
    platform::ObjectRef<platform::SceneObject> transform_new_wave;
    platform::ObjectRef<platform::TextLabel> text_new_wave;
    platform::ObjectRef<platform::TextLabel> text_description_tips_game;
    platform::ObjectRef<platform::TextLabel> text_description_tips_game_rest;  // a long tip's second line
    platform::ObjectRef<platform::TextLabel> text_wave;                        // the round being fought
    platform::ObjectRef<platform::UiImage> bar_wave_progress;  // how far through the round the waves are
    // NOLINTEND(bugprone-reserved-identifier)
};

// The scene object of a label or a picture; none when it is gone.
platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::TextLabel>& label);
platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::UiImage>& image);
void SetActive(const platform::ObjectRef<platform::SceneObject>& object, bool active);
// A short shake that says something arrived or was tapped; none does nothing.
void FxShake(platform::SceneObject* target);
// Where an element of the interface is in the world, as the camera now sees it; Vector3Null for none.
platform::Vector3 WorldPositionOf(const platform::Component& owner, const platform::SceneObject* element);

}  // namespace convoy
