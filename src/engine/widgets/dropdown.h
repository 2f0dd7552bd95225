#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace vantry {

/// One choice of a dropdown.
struct DropdownOption {
    std::string text;
    Sprite image{};
};

/// An option is written as its text.
void ReadField(const Node& node, std::shared_ptr<DropdownOption>& option);

/// Shows the chosen one of several options. A click lists them all below it, and a click on one chooses it.
class Dropdown final : public Selectable {
public:
    /// May be changed at any time; an open list keeps the rows it opened with. Clones share the records.
    std::vector<std::shared_ptr<DropdownOption>> options;
    Ref<Label> captionLabel;
    Ref<Image> captionImage;
    /// An inactive child, placed where the first row goes, that is copied for each option. It holds a label, and for
    /// the option's picture an image on an object called "icon".
    Ref<Button> rowTemplate;
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

    /// The index of the chosen option.
    int Value() const { return value_; }
    /// Keeps it within the options, if there are any, and raises `onValueChanged` if it changes.
    void SetValue(int index);
    /// Null when no option has the chosen index.
    const DropdownOption* Chosen() const;

    bool IsOpen() const { return !rows_.empty(); }

private:
    void Open();
    void Close();

    int value_ = 0;
    std::vector<Ref<SceneObject>> rows_;
};

}  // namespace vantry
