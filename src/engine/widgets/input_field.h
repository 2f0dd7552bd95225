#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/input_event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"

namespace vantry {

/// A line of text that the player edits. A press gives it the keyboard; Enter, Escape or a press elsewhere ends that.
class InputField final : public Selectable {
public:
    /// Given the text so far, the place and a typed character, returns the character to insert, or 0 for none.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    /// Shows the text, never as rich text.
    Ref<Label> textLabel;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// The most characters it holds, or 0 for any number.
    int characterLimit = 0;
    bool digitsOnly = false;
    /// Shows a dot for each character.
    bool password = false;
    Color caretColor = TextPaint().outlineColor;
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    /// Enter was pressed.
    Event<const std::string&> onSubmit;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// In UTF-8.
    const std::string& Text() const { return text_; }
    /// Replaces the text, through the same filter and limit as typing.
    void SetText(const std::string& text);
    /// The number of characters, which is not the number of bytes.
    int Length() const;

    /// Takes the keyboard, with the caret at the end. An inactive field takes it when it becomes active.
    void Activate();
    void Deactivate();
    bool IsFocused() const;

    /// Inserts text at the caret, as typing does.
    void Type(const std::string& typed);
    void PressKey(Key key);

private:
    /// Inserts at the caret those characters of `typed` that pass the filters and fit.
    void Insert(std::u32string& characters, const std::string& typed);
    void Commit(const std::u32string& characters);
    void Show();

    std::string text_;
    int caret_ = 0;
    double caretMovedAt_ = 0;
    bool activateWhenEnabled_ = false;
};

}  // namespace vantry
