#pragma once

#include "level/flow/level_object.h"

namespace vantry {

/// Sits on a level's root and says which of the designed levels it is.
class LevelMap final : public LevelObject {
public:
    /// Counted from 0. Whoever loads the template stamps it.
    int CurrentLevelIndex = 0;

    void Describe(Fields& fields) override { fields("CurrentLevelIndex", CurrentLevelIndex); }

    void SetLevelLoaded(int levelIndex) { CurrentLevelIndex = levelIndex; }

    // Both pass the call on to every other active `LevelObject` of the level.
    void StartPlaying() override { TellOthers(&LevelObject::StartPlaying); }
    void StopPlaying() override { TellOthers(&LevelObject::StopPlaying); }

private:
    void TellOthers(void (LevelObject::*call)()) {
        for (LevelObject* object : Object().GetComponentsInChildren<LevelObject>()) {
            if (object != this) (object->*call)();
        }
    }
};

}  // namespace vantry
