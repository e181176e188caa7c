/*
 * Forwards lesson calls to the scene's tutorial manager, found through Seam on each call, and
 * drops them when there is none. Completion is kept in PlayerData under the lesson's numeric
 * value, so renumbering TutorialId would change which lesson a saved flag belongs to.
 */
#include "economy/tutorial_manager_extension.h"

#include "core/seam.h"
#include "economy/i_tutorial.h"
#include "economy/player_data.h"

namespace convoy {

void TutorialManagerExtension::ExecuteTutorial(TutorialId id) {
    if (ITutorial* tutorial = Seam<ITutorial>::InstanceAwake()) tutorial->ExecuteTutorial(id);
}

// Asks PlayerData directly, so it answers even in a scene without a tutorial manager.
bool TutorialManagerExtension::IsTutorialCompleted(TutorialId id) {
    return PlayerData::IsTutorialCompleted(static_cast<int>(id));
}

void TutorialManagerExtension::SetStateTutorial(TutorialId id, bool completed) {
    // The manager is checked before the save: without one, the completed flag is not stored
    // either.
    ITutorial* tutorial = Seam<ITutorial>::Instance();
    if (tutorial == nullptr) return;
    PlayerData::SaveTutorial(static_cast<int>(id), completed);
    tutorial->SetPostCompleted(completed);
}

void TutorialManagerExtension::PostCompletedTutorial(TutorialId id) {
    if (ITutorial* tutorial = Seam<ITutorial>::Instance()) tutorial->PostCompletedTutorial(id);
}

void TutorialManagerExtension::PostTapAnyWhere() {
    if (ITutorial* tutorial = Seam<ITutorial>::Instance()) tutorial->PostTapAnyWhere();
}

}  // namespace convoy
