/*
 * Runs a script one line at a time: the first word picks a member function from a table, and that
 * function takes its arguments off the rest of the line and acts through the pilot. The Arguments
 * cursor shrinks as it is read, so whatever a command leaves behind is reported as an error. Any
 * standard exception on the way is rethrown with the line's number and text, which ends the
 * script.
 */
#include "app/drive/script.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "app/drive/level_player.h"
#include "app/drive/monkey.h"
#include "engine/core/screen.h"
#include "engine/prefs/preferences.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"

namespace vantry {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // Text counts only if all of it is a number: "12px" stops early and an empty text has no
    // digits. The finite check is for "inf" and "nan", which from_chars accepts for floating
    // types.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Scripts count pixels from the top, as a screenshot does; the screen counts them from the bottom.
Vec2 Flipped(Vec2 position) {
    // On a screen 720 high, 20 from the top becomes 700 from the bottom, and the same sum turns it
    // back.
    return {position.x, Screen::Size().y - position.y};
}

/// What is left of a command's line.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {
        // On a blank line the search gives npos, and adding 1 wraps it to 0, which leaves an empty
        // view.
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
        SkipBlanks();
    }

    bool Empty() const { return rest_.empty(); }
    bool StartsWithNumber() const { return ParseNumber<float>(NextWord()).has_value(); }

    std::string Word() {
        if (Empty()) throw PilotError("an argument is missing");
        const std::string word(NextWord());
        rest_.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    template <class T>
    T Amount() {
        const std::string word = Word();
        const std::optional<T> amount = ParseNumber<T>(word);
        // An int amount refuses "2.5" as well, since its parse stops at the point.
        if (!amount || *amount < 0) throw PilotError(fmt::format("expected a number from 0, not '{}'", word));
        return *amount;
    }

    // Braces evaluate from left to right, so x is taken off the line before y. Parentheses would
    // not promise that.
    Vec2 Position() { return Flipped(Vec2{Amount<float>(), Amount<float>()}); }
    // Empties the cursor, so a command that takes free text passes the check for leftover
    // arguments.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view NextWord() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }
    // With only blanks or nothing left the search gives npos, which is cut to the length.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    // A view into the caller's line, which must stay unchanged while the command runs.
    std::string_view rest_;
};

class Interpreter {
public:
    Interpreter(Pilot& pilot, std::ostream& output) : pilot_(pilot), output_(output) {}

    void Run(Arguments line) {
        static const std::map<std::string, void (Interpreter::*)(Arguments&)> commands{
            {"set", &Interpreter::Set},       {"wait", &Interpreter::Wait},   {"until", &Interpreter::Until},
            {"tap", &Interpreter::Tap},       {"swipe", &Interpreter::Swipe}, {"type", &Interpreter::Type},
            {"monkey", &Interpreter::Monkey}, {"get", &Interpreter::Get},     {"text", &Interpreter::Text},
            {"list", &Interpreter::List},     {"shot", &Interpreter::Shot},   {"kill", &Interpreter::Kill},
            {"solve", &Interpreter::Solve}};
        if (line.Empty()) return;
        const std::string name = line.Word();
        // Only a first word that starts with this sign makes a comment; later in a line it is part
        // of an argument.
        if (name.starts_with('#')) return;
        const auto command = commands.find(name);
        if (command == commands.end()) throw PilotError("unknown command");

        // A command can return normally although a callback threw during its frames, so the count
        // is compared before and after.
        const int escapedBefore = EscapedExceptionCount();
        (this->*command->second)(line);
        if (!line.Empty()) throw PilotError("too many arguments");
        if (EscapedExceptionCount() != escapedBefore) throw PilotError("an exception escaped a callback");
    }

private:
    void Set(Arguments& arguments) {
        if (Time::FrameCount() > 0) throw PilotError("the game has already started");
        const std::string key = arguments.Word();
        const std::string value = arguments.Rest();
        // The spelling picks the stored type: "7" becomes an int and "0.5" a float, while "1e3"
        // stays text because it has no point.
        if (const auto whole = ParseNumber<int>(value)) return Prefs().Set(key, *whole);
        const auto real = ParseNumber<float>(value);
        if (real && value.find('.') != std::string::npos) return Prefs().Set(key, *real);
        Prefs().Set(key, value);
    }

    void Wait(Arguments& arguments) { pilot_.Wait(arguments.Amount<float>()); }
    void Until(Arguments& arguments) { pilot_.Until(arguments.Word()); }

    void Tap(Arguments& arguments) {
        // A numeric first word is taken as x, so an object named "7" cannot be tapped by name.
        if (arguments.StartsWithNumber()) return pilot_.Tap(arguments.Position());
        pilot_.Tap(arguments.Word());
    }

    void Swipe(Arguments& arguments) {
        // Read first in its own statement, since two calls within one argument list could take the
        // points in either order.
        const Vec2 from = arguments.Position();
        pilot_.Swipe(from, arguments.Position());
    }

    void Type(Arguments& arguments) { pilot_.Type(arguments.Rest()); }

    void Solve(Arguments& /*arguments*/) {
        LevelPlayer player(pilot_);
        // The count of moves made is not looked at, so the command succeeds whether the level is
        // won, lost or undecided.
        player.Play(player.Plan().solution);
    }

    void Monkey(Arguments& arguments) { PlayAsMonkey(pilot_, arguments.Amount<int>()); }

    /// A key that was never stored prints an empty line.
    void Get(Arguments& arguments) {
        const PreferenceValue* value = Prefs().Find(arguments.Word());
        Print(value ? std::visit([](const auto& stored) { return fmt::format("{}", stored); }, *value) : "");
    }

    void Text(Arguments& arguments) {
        const Label* label = pilot_.Until(arguments.Word()).GetComponentInChildren<Label>();
        if (!label) throw PilotError("it has no label");
        Print(label->text);
    }

    void List(Arguments& /*arguments*/) {
        for (const auto& [control, position] : Service<Interface>().LiveControls()) {
            // Rounded and counted from the top, so the two numbers can be given back to the tap
            // command.
            Print(fmt::format("{} {:.0f} {:.0f}", control->Object().Name(), position.x, Flipped(position).y));
        }
    }

    void Shot(Arguments& arguments) { pilot_.Eyes().SaveScreenshot(arguments.Rest()); }
    // Ends the process without running destructors, so the pause in the app's destructor, and the
    // saving that goes with it, does not happen.
    void Kill(Arguments& /*arguments*/) { std::_Exit(EXIT_SUCCESS); }

    // Flushes each line, so what was printed is out even if the next command is a kill.
    void Print(const std::string& line) { output_ << line << std::endl; }

    Pilot& pilot_;
    std::ostream& output_;
};

}  // namespace

void RunScript(Pilot& pilot, std::istream& script, std::ostream& output) {
    Interpreter interpreter(pilot, output);
    std::string line;
    // Blank and comment lines are counted too, so the number matches a text editor's.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            interpreter.Run(Arguments(line));
        } catch (const std::exception& error) {
            throw PilotError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace vantry
