#pragma once

#include "core/tutorial_enums.h"

namespace convoy {

// How the board, the HUD and the panels start lessons and report progress. Each call does nothing when the
// scene has no tutorial manager.
class TutorialManagerExtension {
  public:
    using TutorialId = TutorialEnums::TutorialId;

    static void ExecuteTutorial(TutorialId id);
    static bool IsTutorialCompleted(TutorialId id);
    // Stores the lesson as completed or not, and passes the value on as the running lesson's progress.
    static void SetStateTutorial(TutorialId id, bool completed);
    static void PostCompletedTutorial(TutorialId id);
    static void PostTapAnyWhere();
};

}  // namespace convoy
