#include "ui/message_overlays.h"

#include <string>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/ui_message_manager.h"

namespace convoy {
namespace {

platform::ObjectRef<platform::Label> AddLabel(platform::Engine& engine, platform::SceneObject& parent,
                                              std::string name) {
    platform::SceneObject& object = engine.createObject(std::move(name), &parent);
    return object.refTo(object.addComponent<platform::Label>());
}

// The handler runs on the layer's view; the button lives under the layer, so the layer outlives it.
platform::SceneObject& AddButton(platform::Engine& engine, platform::SceneObject& parent,
                                 platform::SceneObject& layer, std::string buttonName,
                                 void (UIMessageManager::*handler)()) {
    platform::SceneObject& object = engine.createObject(buttonName, &parent);
    object.addComponent<platform::Button>(std::move(buttonName)).addOnClick([&layer, handler] {
        if (auto* view = layer.getComponent<UIMessageManager>()) (view->*handler)();
    });
    return object;
}

}  // namespace

UIMessageManager& BuildMessageOverlays(platform::Engine& engine, platform::SceneObject* parent) {
    platform::SceneObject& layer = engine.createObject("MessageOverlays", parent);
    MessageOverlayParts parts;

    platform::SceneObject& toast = engine.createObject("MessageHud", &layer);
    parts._TransformMessageHud = toast.ref();
    parts._MessageText = AddLabel(engine, toast, "MessageText");

    platform::SceneObject& notice = engine.createObject("NoticeHud", &layer);
    parts._TransformNoticeHud = notice.ref();
    parts._NoticeIcon = engine.createObject("NoticeIcon", &notice).ref();
    parts._NoticeText = AddLabel(engine, notice, "NoticeText");

    platform::SceneObject& force = engine.createObject("ForceGroup", &layer);
    parts._TransformForceGroup = force.ref();
    parts._ForceText = AddLabel(engine, force, "ForceText");
    AddButton(engine, force, layer, "message.accept", &UIMessageManager::AcceptMessage);
    parts.transform_close_update =
        AddButton(engine, force, layer, "message.close", &UIMessageManager::CloseForceMessage).ref();

    platform::SceneObject& rate = engine.createObject("RateHud", &layer);
    parts.transform_rate_hud = rate.ref();
    parts._Description_Rate = AddLabel(engine, rate, "RateDescription");
    platform::SceneObject& accept =
        AddButton(engine, rate, layer, "rate.accept", &UIMessageManager::AcceptRate);
    parts.label_rate_now = AddLabel(engine, accept, "RateNowLabel");
    AddButton(engine, rate, layer, "rate.close", &UIMessageManager::CloseRate);

    for (platform::SceneObject* overlay : {&toast, &notice, &force, &rate}) overlay->setActive(false);
    return layer.addComponent<UIMessageManager>(std::move(parts));
}

}  // namespace convoy
