#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace vantry {

/// A row of buttons, each of which starts a stretch of a chapter's levels.
class ChapterHandle final : public Component {
public:
    Ref<Label> txtNameChapter;
    // One of each for every button.
    std::vector<Ref<SceneObject>> locks, current, pass;
    std::vector<Ref<Label>> levels;
    std::vector<Ref<Button>> buttons;
    /// The number, from 1, of the first button's level.
    int startLevel = 1;

    void Describe(Fields& fields) override;

    void Initialize();
    void Refresh();
    /// Closes the top popup and starts the level with that index.
    void OnSelectLevelPressed(int level);

private:
    int LevelNumberOf(int button) const;
};

}  // namespace vantry
