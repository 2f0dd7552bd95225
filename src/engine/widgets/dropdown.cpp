/*
 * Opens a list by cloning the row template once for each option, and closes it by destroying the
 * clones. `rows_` alone records whether the list is open. The caption is refreshed from the chosen
 * option in every `LateUpdate`, so a changed option shows without any notice being given.
 */
#include "engine/widgets/dropdown.h"

#include "engine/scene/instantiate.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

void Show(const DropdownOption& option, Label* label, Image* image) {
    if (label) label->text = option.text;
    if (!image) return;
    image->sprite = option.image;
    // Without a sprite an enabled image would paint a plain rectangle, so it is switched off for
    // an option that has no picture.
    image->SetEnabled(static_cast<bool>(option.image));
}

}  // namespace

void ReadField(const Node& node, std::shared_ptr<DropdownOption>& option) {
    option = std::make_shared<DropdownOption>(DropdownOption{node.Text()});
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options);
    fields("value", value_);
    fields("captionLabel", captionLabel);
    fields("captionImage", captionImage);
    fields("rowTemplate", rowTemplate);
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    if (!IsInteractable()) Close();
    Show(Chosen() ? *Chosen() : DropdownOption(), captionLabel.Get(), captionImage.Get());
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) IsOpen() ? Close() : Open();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. Without options the index is stored as
    // given, and `Chosen` returns null until an option has it.
    if (!options.empty()) index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // The new value is stored before the event, so listeners that call `Value` already see it.
    if (std::exchange(value_, index) != index) onValueChanged(index);
}

const DropdownOption* Dropdown::Chosen() const {
    return value_ >= 0 && value_ < std::ssize(options) ? options[value_].get() : nullptr;
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& button = Instantiate(*rowTemplate, {.parent = &Object(), .active = true});
        SceneObject& row = button.Object();
        rows_.emplace_back(row);

        UiRect& rect = row.Require<UiRect>();
        // Rows stack downwards from the template's place: with a height of 40, the row of index 2
        // lies 80 lower.
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, rect.Size().y * static_cast<float>(index)));
        const SceneObject* icon = row.Find("icon");
        Show(*options[index], row.GetComponentInChildren<Label>(), icon ? icon->GetComponent<Image>() : nullptr);
        button.onClick.Add(*this, [this, index] {
            // Closing first means that `onValueChanged` listeners find the list already shut.
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::Close() {
    // The list is emptied before any row is destroyed, so `IsOpen` is already false by then and a
    // repeated call does nothing.
    for (const Ref<SceneObject>& row : std::exchange(rows_, {})) {
        if (row) row->Destroy();
    }
}

}  // namespace vantry
