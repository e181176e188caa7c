/*
 * Covers a scene change with a screen, keeping its callbacks and background load in fields.
 * RegisterEvent stores the callbacks, then Execute starts the Loading routine in place of one
 * still in progress. With the splash screen, the routine loads with activation held back, then
 * activates the scene and fades out; without it, the scene loads by a direct call and the screen
 * is hidden.
 */
#include "core/loading_manager.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace convoy {
namespace {

void RunOnce(LoadingManager::Callback& callback) {
    // Emptying the field before the call makes each callback run once, and keeps one that the
    // callback itself registers from being wiped.
    if (auto run = std::exchange(callback, nullptr)) run();
}

}  // namespace

void LoadingManager::awake() {
    Singleton::awake();
    if (auto* group = getComponentInChildren<platform::CanvasGroup>(true)) {
        canvasGroup_ = group->sceneObject().refTo(*group);
    }
    if (auto* label = getComponentInChildren<platform::Label>(true)) {
        loadingInformation_ = label->sceneObject().refTo(*label);
    }
}

void LoadingManager::RegisterEvent(Callback onBegin, Callback onEnd) {
    onBeginLoading_ = std::move(onBegin);
    onEndLoading_ = std::move(onEnd);
}

bool LoadingManager::IsLoading() const { return engine().routines().isRunning(loading_); }

float LoadingManager::Opacity() const { return canvasGroup_ ? canvasGroup_->alpha() : 0.0f; }

void LoadingManager::ShowScreen(bool show) {
    if (canvasGroup_) canvasGroup_->sceneObject().setActive(show);
}

void LoadingManager::Execute(std::string_view sceneLoad, bool isFade, bool isUseSplashScreen,
                             std::string_view message) {
    // A load still held back by the routine being replaced would block this one for good.
    stopRoutine(loading_);
    load_.cancel();
    ShowScreen(true);
    if (loadingInformation_) loadingInformation_->setText(message);
    if (canvasGroup_) canvasGroup_->setAlpha(0.0f);
    loading_ = startRoutine(Loading(std::string(sceneLoad), isFade, isUseSplashScreen));
}

platform::Routine LoadingManager::Loading(std::string scene, bool isFade, bool isUseSplashScreen) {
    auto& time = engine().time();
    auto* group = canvasGroup_.get();
    if (isUseSplashScreen && isFade) {
        while (group != nullptr && group->alpha() < 1.0f) {
            group->setAlpha(group->alpha() + FadeSpeed * time.smoothDeltaTime());
            co_await platform::NextFrame{};
        }
    } else if (isUseSplashScreen) {
        co_await platform::NextFrame{};
    }
    RunOnce(onBeginLoading_);

    if (!isUseSplashScreen) {
        engine().scenes().loadScene(scene);
        RunOnce(onEndLoading_);
        ShowScreen(false);
        co_return;
    }

    auto load = engine().scenes().loadSceneAsync(scene);
    load.setAllowSceneActivation(false);
    load_ = load;
    const double loadStarted = time.time();
    while (load.progress() < 0.9f) co_await platform::NextFrame{};

    // Without a fade the opacity is still the 0 set by Execute, so this is what makes the screen
    // cover the game.
    if (group != nullptr) group->setAlpha(1.0f);
    if (isFade) {
        const double shown = time.time() - loadStarted;
        // A load that took 0.3 s waits another 0.7 s; one that took 2.5 s gives -1.5, raised to 0,
        // and goes on at once.
        const double wait = std::max(0.0, std::min(MinimumShowSeconds, MinimumShowSeconds - shown));
        if (wait > 0.0) co_await platform::WaitForSeconds{wait};
    }
    load.setAllowSceneActivation(true);

    // Fades out even when isFade is false; from 1 at 5 per second this takes about 0.2 s.
    while (group != nullptr && group->alpha() > 0.0f) {
        group->setAlpha(group->alpha() - FadeSpeed * time.deltaTime());
        co_await platform::NextFrame{};
    }
    RunOnce(onEndLoading_);
    ShowScreen(false);
}

}  // namespace convoy
