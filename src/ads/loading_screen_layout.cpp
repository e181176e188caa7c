/*
 * Builds the loading screen's objects and hands references to them to a LoadingScreenPopup on the
 * root. The popup later switches the panel, which holds both labels, on and off.
 */
#include "ads/loading_screen_layout.h"

#include "ads/loading_screen_popup.h"
#include "platform/ui/ui_layout.h"

namespace convoy {

LoadingScreenPopup& AddLoadingScreenPopup(platform::Engine& engine, const RemoteValues* remote,
                                          std::function<std::string()> titleText) {
    using namespace platform::layout;
    platform::SceneObject& root = engine.createObject("LoadingScreenPopup");
    platform::SceneObject& panel = Cover(root, "Panel");
    Plain(panel, platform::Color{6, 8, 14, 215}, true);
    platform::SceneObject& title = Element(panel, "Title", kCentre, kCentre, {0.0f, 90.0f}, {440.0f, 60.0f});
    auto& titleLabel = Text(title, 36.0f, platform::kWhite, true);
    platform::SceneObject& count =
        Element(panel, "Countdown", kCentre, kCentre, {0.0f, -20.0f}, {200.0f, 120.0f});
    auto& countLabel = Text(count, 96.0f, platform::Color{255, 214, 90, 255}, true);
    // Only the panel is hidden. The root with the popup stays active, so the popup can bring the
    // panel back.
    panel.setActive(false);
    LoadingScreenPopup::Parts parts{panel.ref(), count.refTo(countLabel), title.refTo(titleLabel)};
    // The popup keeps the remote pointer, so the values must outlive it; null means the local
    // timings are used.
    return root.addComponent<LoadingScreenPopup>(std::move(parts), remote, std::move(titleText));
}

}  // namespace convoy
