/*
 * Drives a game through a pilot with weighted random actions, until the requested count is reached
 * or a pilot error ends the run. One random source makes the choices here, so the order and number
 * of its draws decide everything that follows.
 */
#include "app/drive/monkey.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/widgets/interface.h"

namespace vantry {
namespace {

// The twenty nines overflow even a 64-bit integer.
constexpr std::array kTexts{
    "7",  "120",           "-3",    "99999999999999999999", "Ada", "a_b", " ", "<color=red>x</b>", "{0}",
    "%s", "Zoë 姫 🙂", "\t\x01"};

class Monkey {
public:
    explicit Monkey(Pilot& pilot) : pilot_(pilot) {}

    void Act() {
        // The bounds below are cumulative: of 100 rolls, 45 tap a control, 10 tap anywhere, 20
        // swipe, 6 type, 2 leave and return, and 17 wait.
        const int roll = random_.Range(0, 100);
        if (roll < 45) {
            TapControl();
        } else if (roll < 55) {
            pilot_.Tap(Anywhere());
        } else if (roll < 75) {
            // Drawn in its own statement, because C++ leaves the order of evaluating two arguments
            // open.
            const Vec2 from = Anywhere();
            pilot_.Swipe(from, Anywhere());
        } else if (roll < 81) {
            pilot_.Type(Pick(kTexts));
        } else if (roll < 83) {
            LeaveAndReturn();
        } else {
            pilot_.Wait(random_.Range(0.0f, 2.0f));
        }
    }

private:
    template <class List>
    const typename List::value_type& Pick(const List& list) {
        // The list must not be empty, or there is no valid index.
        return list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list.size())))];
    }

    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Screen::Size(); }

    void TapControl() {
        std::vector<LiveControl> controls;
        // Each test refills the list, so the tap below uses positions from the current frame.
        const auto offered = [&] { return !(controls = Service<Interface>().LiveControls()).empty(); };
        // A screen may be between states for a while, but one that never offers a control again is a dead end.
        if (!offered() && !pilot_.WaitUntil(offered)) {
            throw PilotError("no control came up for 30 s: this screen has no way out");
        }
        pilot_.Tap(Pick(controls).position);
    }

    void LeaveAndReturn() {
        App& game = pilot_.Game();
        game.SetFocused(false);
        game.SetPaused(true);
        game.SetPaused(false);
        game.SetFocused(true);
    }

    Pilot& pilot_;
    RandomSource random_{Random::NextSeed()};
};

}  // namespace

void PlayAsMonkey(Pilot& pilot, int actions) {
    Monkey monkey(pilot);
    for (int i = 0; i < actions; ++i) monkey.Act();
}

}  // namespace vantry
