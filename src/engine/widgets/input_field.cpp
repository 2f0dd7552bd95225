/*
 * Edits UTF-8 text as whole code points. An edit decodes `text_`, changes the characters and
 * `caret_` together, and ends in `Commit`, which stores the text, refreshes the labels and reports
 * a change. Typing, pasting and `SetText` share `Insert`, so the same limit and filters apply to
 * them. Focus is held by the `Interface` service, which the field asks whenever it needs to know.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/input/clipboard.h"
#include "engine/scene/fields.h"
#include "engine/widgets/interface.h"

namespace vantry {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kPasswordDot = U'•';

// Line breaks and tabs count as control codes, so pasted text stays on one line.
bool IsControlCode(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0);
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text_);
    fields("textLabel", textLabel);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    fields("digitsOnly", digitsOnly);
    fields("caretColor", caretColor);
    fields("password", password);
}

void InputField::OnEnable() {
    // Carries out an `Activate` that came while the field was disabled. The exchange clears the
    // request, so it works once.
    if (std::exchange(activateWhenEnabled_, false)) Activate();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (!IsInteractable()) Deactivate();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) Activate();
}

// Counts code points, not bytes, which is also the unit of `caret_` and `characterLimit`.
int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(text_).size());
}

void InputField::SetText(const std::string& text) {
    // Starting from nothing with the caret at 0, the new text passes the filters like typed text,
    // and the caret ends up behind it.
    std::u32string characters;
    caret_ = 0;
    Insert(characters, text);
    Commit(characters);
}

void InputField::Activate() {
    if (!IsActiveAndEnabled()) {
        activateWhenEnabled_ = true;
        return;
    }
    caret_ = Length();
    caretMovedAt_ = Time::UnscaledNow();
    Service<Interface>().Focus(this);
}

void InputField::Deactivate() {
    activateWhenEnabled_ = false;
    // The check keeps a field that is locked or disabled from taking the focus away from another
    // one.
    if (IsFocused()) Service<Interface>().Focus(nullptr);
}

bool InputField::IsFocused() const {
    return Service<Interface>().FocusedField() == this;
}

void InputField::Type(const std::string& typed) {
    std::u32string characters = DecodeUtf8(text_);
    Insert(characters, typed);
    Commit(characters);
}

void InputField::PressKey(Key key) {
    std::u32string characters = DecodeUtf8(text_);
    const int length = static_cast<int>(characters.size());
    switch (key) {
        case Key::Enter:
            // Focus is given up before the event, so a listener may activate the field again. It
            // receives a copy of the text, which stays intact if the listener changes the field.
            Deactivate();
            return onSubmit(std::string(text_));
        case Key::Escape:
            return Deactivate();
        case Key::Paste:
            Insert(characters, Clipboard::Text());
            break;
        case Key::Backspace:
            // At 0 there is nothing before the caret, and the decrement would make it negative.
            if (caret_ > 0) characters.erase(--caret_, 1);
            break;
        case Key::Delete:
            // With the caret at the end this erases nothing. Beyond the end `erase` would throw,
            // so `caret_` must never exceed the length.
            characters.erase(caret_, 1);
            break;
        case Key::Left:
            caret_ = std::max(caret_ - 1, 0);
            break;
        case Key::Right:
            caret_ = std::min(caret_ + 1, length);
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = length;
            break;
        case Key::Space:
            break;  // It arrives as text.
    }
    // Caret moves come through here as well: the text is unchanged, so no event is raised, but the
    // blink starts anew.
    Commit(characters);
}

void InputField::Insert(std::u32string& characters, const std::string& typed) {
    for (char32_t c : DecodeUtf8(typed)) {
        if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
        // The validator may replace the character, and its answer still has to pass the filter
        // below. Returning 0 therefore drops the character, as 0 is a control code.
        if (onValidateInput) c = onValidateInput(EncodeUtf8(characters), caret_, c);
        if (IsControlCode(c) || (digitsOnly && (c < U'0' || c > U'9'))) continue;
        characters.insert(caret_++, 1, c);
    }
}

void InputField::Commit(const std::u32string& characters) {
    const std::string text = EncodeUtf8(characters);
    const bool changed = std::exchange(text_, text) != text;
    caretMovedAt_ = Time::UnscaledNow();
    Show();
    // Raised last, when the text and labels are already up to date for the listeners.
    if (changed) onValueChanged(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!textLabel) return;
    // Markup typed by the user is to appear as typed, not be interpreted.
    textLabel->style.rich = false;
    textLabel->style.wrap = false;
    // One dot for each character keeps `caret_` valid for the masked text too.
    textLabel->text = password ? EncodeUtf8(std::u32string(Length(), kPasswordDot)) : text_;

    // Lit for the first half of each second since the last edit or move: at 0.3 it shows, at 0.7
    // it is hidden, at 1.2 it shows again. A caret that has just moved is thus visible at once.
    const bool lit = std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    textLabel->caret = IsFocused() && lit ? std::optional(Caret{caret_, caretColor}) : std::nullopt;
}

}  // namespace vantry
