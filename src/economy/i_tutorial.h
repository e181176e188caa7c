#pragma once

#include "core/tutorial_enums.h"

namespace convoy {

// What the rest of the game tells the tutorial, implemented by the scene's tutorial manager (reached
// through TutorialManagerExtension).
class ITutorial {
  public:
    using TutorialId = TutorialEnums::TutorialId;

    virtual void ExecuteTutorial(TutorialId id) = 0;
    // Progress for the lesson running now; progress for any other lesson is dropped.
    virtual void PostCompletedTutorial(TutorialId id) = 0;
    virtual void SetPostCompleted(bool completed) = 0;
    virtual void PostTapAnyWhere() = 0;

  protected:
    ITutorial() = default;
    ITutorial(const ITutorial&) = default;
    ITutorial& operator=(const ITutorial&) = default;
    ~ITutorial() = default;
};

}  // namespace convoy
