/*
 * Runs two kinds of rising text on tweens. A coin text is taken from a pool, shown, moved in world
 * space and handed back when its rise ends. A level-up text stays a child of its effect, moves in
 * local space and is only hidden at the end.
 */
#include "core/floating_texts.h"

#include "core/application_language.h"
#include "core/pool_extension.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui/text_label.h"

namespace convoy {

void FXCoin::Enable(platform::Vector3 position, std::string_view value) {
    platform::SceneObject& text = sceneObject();
    text.setActive(true);
    if (auto* label = getComponent<platform::TextLabel>()) label->setText(value);
    platform::TweenRunner& tweens = engine().tweens();
    tweens.completeTweensOf(text, false);
    // Set after the old tween is completed, since completing moves the text to the end of its old
    // flight. From y 2 the new rise ends at y 3.
    text.transform().setPosition(position);
    tweens.move(text, position + platform::Vector3{0.0f, RiseHeight, 0.0f}, RiseSeconds).onComplete([this] {
        PoolExtension::SetPool(poolID, sceneObject());
    });
}

void FXCoin::Show(PoolEnums::PoolId pool, platform::Vector3 position, std::string_view value) {
    platform::SceneObject* text = PoolExtension::GetPool(pool, false);
    if (text == nullptr) return;
    if (auto* coin = text->getComponent<FXCoin>()) {
        coin->Enable(position, value);
    } else {
        // A pool filled with something else: give it back rather than keep it out for good.
        PoolExtension::SetPool(pool, *text);
    }
}

void FXCoin::onDisable() { engine().tweens().killTweensOf(sceneObject()); }

void FxLevelUp::Init(platform::Vector3 position) {
    // Placed before the label is looked for, so an effect without a text still moves.
    transform().setPosition(position);
    platform::TextLabel* label = getComponentInChildren<platform::TextLabel>(true);
    if (label == nullptr) return;
    platform::SceneObject& text = label->sceneObject();
    platform::TweenRunner& tweens = engine().tweens();
    tweens.completeTweensOf(text, false);
    label->setText(ApplicationLanguage::Text_label_level_up_upgrade);
    // Back to the parent's origin, because the previous rise left the text at RiseTo.
    text.transform().setLocalPosition({});
    text.setActive(true);
    tweens.moveLocal(text, {0.0f, RiseTo, 0.0f}, RiseSeconds).onComplete([&text] { text.setActive(false); });
}

}  // namespace convoy
