/*
 * Checks which enter and exit events the physics raises, for whom, how often and in what order.
 * Scenes are built from text with Listeners in them, which add one line per event to a single
 * shared list; a test steps the world and compares that list with the lines it expects. Heard()
 * empties the list as it reads it, so a comparison covers only what came since the last one. Two
 * tests work out the expected pairs from the circles' geometry instead of writing them down.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "support/physics_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts it hears of, and may act on a trigger's entry.
class Listener final : public Component {
public:
    // Shared by all Listeners, so it also shows the order of events between objects. It outlives a
    // test, hence the clear in the fixture's constructor.
    static inline std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;

private:
    void Note(std::string_view what, const SceneObject& other) {
        heard.push_back(fmt::format("{} {} {}", Object().Name(), what, other.Name()));
    }
    void OnTriggerEnter(Collider& other) override {
        // Written down before the callback runs, so the line stands even if onEnter throws, or
        // switches off or destroys this very object.
        Note("meets", other.Object());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("leaves", other.Object()); }
    void OnCollisionEnter(const Collision& collision) override { Note("hits", collision.object); }
    void OnCollisionExit(const Collision& collision) override { Note("parts from", collision.object); }
};

class ContactsTest : public PhysicsTest {
protected:
    ContactsTest() {
        Service<ComponentRegistry>().Add<Listener>("Listener");
        Listener::heard.clear();
    }
    static std::vector<std::string> Heard() { return std::exchange(Listener::heard, {}); }
    void DriftAndCompare(bool apart);

    // No position is given, so two of these overlap from the start, and only their layers or an
    // ignored pair can keep them from meeting.
    static SceneObject& Sensor(std::string_view name, std::string_view layer = "Default") {
        return Build(fmt::format(
            "{{name: {}, layer: {}, Body: {{type: Kinematic}}, CircleCollider: {{isTrigger: true}}, Listener: {{}}}}",
            name, layer));
    }
};

TEST_F(ContactsTest, APinsTipMeetsAnotherKinematicPinAndBothSidesHear) {
    SceneObject& pin = Build(R"(
        name: pin
        Body: {type: Kinematic}
        BoxCollider: {size: [2, 0.2]}
        Listener: {}
        children: [{name: tip, position: [1, 0], BoxCollider: {size: 0.2, isTrigger: true}, Listener: {}}])");
    Build("{name: other, position: [2, 0], Body: {type: Kinematic}, BoxCollider: {size: [0.2, 2]}, Listener: {}}");
    // The tip reaches to x 1.1 and the other pin starts at 1.9, so 0.8 remains. At 0.02 seconds a
    // step the tip moves 0.08 each time: 0.72 after nine steps, 0.96 after twelve. It is past the
    // far side once it has moved 1.2, well within the last ten steps.
    pin.Require<Body>().velocity = {4, 0};
    Step(9);
    EXPECT_THAT(Heard(), IsEmpty());
    Step(3);
    // The tip has no Body of its own, so its event goes to the tip and then to pin, which carries
    // the body. The other side names the shape that touched it, the tip. By now pin's own solid
    // box overlaps too, but two kinematic solids raise nothing.
    EXPECT_THAT(Heard(), ElementsAre("tip meets other", "pin meets other", "other meets tip"));
    Step(10);
    EXPECT_THAT(Heard(), ElementsAre("tip leaves other", "pin leaves other", "other leaves tip"));
}

TEST_F(ContactsTest, AShapeOfManyPiecesHitsOnceEvenWhileItIsRemade) {
    // The box sits on the child and the body on pin; it is pin that the log names.
    SceneObject& pin =
        Build("{name: pin, Body: {type: Kinematic}, children: [{name: bar, BoxCollider: {size: [4, 0.2]}}]}");
    SceneObject& log = Build(
        "{name: log, position: [0, 1], Body: {}, CapsuleCollider: {size: [1, 0.4], direction: Horizontal}, Listener: "
        "{}}");
    Step(60);
    // The log is at rest on the bar when its layer changes. The contact must carry on: an exit and
    // a fresh entry would show as extra lines.
    log.SetLayer(Layers::Index("Stone"));
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("log hits pin"));
    pin.SetActive(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("log parts from pin"));
}

TEST_F(ContactsTest, ComingOnOrChangingLayerAmidAnOverlapIsAnEntry) {
    Sensor("water", "Water");
    SceneObject& other = Sensor("other", "Water");
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    // Water does not notice water, so the overlap was silent until now. Nothing has moved; the new
    // layer alone makes it an entry.
    other.SetLayer(Layers::Index("Stone"));
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("water meets other", "other meets water"));
    // Going off and on between two steps leaves everything in place, yet the old contact must end
    // before a new one begins.
    other.SetActive(false);
    other.SetActive(true);
    Step();
    EXPECT_THAT(Heard(),
                ElementsAre("water leaves other", "other leaves water", "water meets other", "other meets water"));
}

TEST_F(ContactsTest, IgnoredPairsAndThingsThatStandStillRaiseNothing) {
    // Neither zone nor wall has a Body, so their overlap is silent although one is a trigger.
    Build("{name: zone, position: [9, 0], BoxCollider: {isTrigger: true}, Listener: {}}");
    Build("{name: wall, position: [9, 0], BoxCollider: {}}");
    Sensor("ball").Require<Collider>().IgnoreCollision(Sensor("cannon").Require<Collider>());
    Step(2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ContactsTest, AFastTriggerIsSweptButAJumpByHandIsNot) {
    Build("{name: post, position: [2.5, 0], BoxCollider: {size: [0.1, 2]}}");
    SceneObject& arrow = Build(
        "{name: arrow, Body: {gravityScale: 0}, BoxCollider: {size: [0.2, 0.05], isTrigger: true}, Listener: {}}");
    // This is 1 unit a step. The arrow spans 1.9 to 2.1 after two steps and 2.9 to 3.1 after
    // three, while the post lies between 2.45 and 2.55, so no step ends in an overlap and only a
    // sweep can find it.
    arrow.Require<Body>().velocity = {50, 0};
    Step(6);
    EXPECT_THAT(Heard(), ElementsAre("arrow meets post", "arrow leaves post"));
    // The way back from x 6 to -5 crosses the post as well, but a position set by hand is not
    // travelled.
    arrow.SetPosition({-5, 0});
    Step(2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ContactsTest, EveryOverlappingPairMeetsOnceHoweverLargeOrFarOut) {
    struct Disc {
        Vec2 centre;
        float radius;
    };
    // A heap of small sensors over many cells, two large ones that cover too many cells to be filed and meet each
    // other, and three far out, where every cell is the same.
    std::vector<Disc> discs{
        {{0, 0}, 6}, {{9, 1}, 5}, {{1e9f, 1e9f}, 0.2f}, {{1e9f, 1e9f}, 0.1f}, {{1e9f + 64, 1e9f}, 0.1f}};
    RandomSource random(7);
    // Discs within 0.01 of just touching another are thrown out, since rounding could make the
    // engine and the check below disagree about them.
    const auto borderline = [&](const Disc& disc) {
        return std::ranges::any_of(discs, [&](const Disc& other) {
            return std::abs(glm::distance(disc.centre, other.centre) - disc.radius - other.radius) < 0.01f;
        });
    };
    // Five discs are fixed, so 85 are drawn. d0 covers all of their centres, while d1 begins at x
    // 4 and reaches none.
    while (discs.size() < 90) {
        const Disc disc{{random.Range(-2.5f, 2.5f), random.Range(-2.5f, 2.5f)}, random.Range(0.05f, 0.4f)};
        if (!borderline(disc)) discs.push_back(disc);
    }

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        Build(
            fmt::format("{{name: d{}, position: [{}, {}], Body: {{type: Kinematic}},"
                        " CircleCollider: {{radius: {}, isTrigger: true}}, Listener: {{}}}}",
                        i, discs[i].centre.x, discs[i].centre.y, discs[i].radius));
        for (std::size_t j = 0; j < i; ++j) {
            // At 1e9 neighbouring floats are 64 apart. So d2 and d3 share a centre and meet, while
            // d4, one float further along, is 64 away and meets neither.
            if (glm::distance(discs[i].centre, discs[j].centre) > discs[i].radius + discs[j].radius) continue;
            expected.push_back(fmt::format("d{} meets d{}", i, j));
            expected.push_back(fmt::format("d{} meets d{}", j, i));
        }
    }
    Step();
    // The order is left open, but a pair reported twice still fails, as each expected line
    // accounts for one heard line.
    EXPECT_THAT(Heard(), testing::UnorderedElementsAreArray(expected));
}

// Sensors drift across the edges of cells, on both sides of zero, among solids that stand still, and some are destroyed
// on the way. Some sensors are on a layer that notices neither its own kind nor walls. After every step what each has
// met and not yet left must be what it overlaps and notices: with the layers mixed, and with them starting apart, the
// water sensors to the left and the walls to the right, so that they come together only on the way.
TEST_F(ContactsTest, DriftingTriggersMeetAndLeaveExactlyWhatTheyOverlap) {
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "layers apart" : "layers mixed");
        DriftAndCompare(apart);
    }
}

// Keeps a record of who has met whom from the heard lines alone and holds it against the geometry
// after each step. It returns void because ASSERT_EQ leaves by a plain return, which ends this
// round only.
void ContactsTest::DriftAndCompare(bool apart) {
    struct Drifter {
        SceneObject* object;
        float radius;
        std::string layer;
        bool trigger;
    };
    RandomSource random(11);
    std::vector<Drifter> drifters;
    for (int i = 0; i < 70; ++i) {
        // The first 40 are moving sensors, ten of them on Water; the other 30 are solids without a
        // Body.
        const bool trigger = i < 40;
        const float radius = random.Range(0.05f, 0.3f);
        std::string layer = trigger ? (i % 4 == 0 ? "Water" : "Default") : (i % 2 == 0 ? "Wall" : "Default");
        // When apart, water sensors start between x -4.5 and -1.5, walls between 1.5 and 4.5, and
        // the rest in the middle.
        const float start = !apart ? 0 : layer == "Water" ? -3 : layer == "Wall" ? 3 : 0;
        SceneObject& object =
            Build(fmt::format("{{name: d{}, layer: {}, position: [{}, {}],{} CircleCollider: {{radius: {}, isTrigger: "
                              "{}}}, Listener: {{}}}}",
                              i, layer, start + random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f),
                              trigger ? " Body: {type: Kinematic}," : "", radius, trigger));
        // Less than a diameter a step, so that nothing is swept.
        const Vec2 velocity(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f));
        // Only sensors have a Body to ask for. At 2 to the right, water sensors cover 0.04 a step
        // and 1.6 over the run, which carries them towards the middle group.
        if (trigger) object.Require<Body>().velocity = apart && layer == "Water" ? Vec2(2, velocity.y) : velocity;
        drifters.push_back({&object, radius, std::move(layer), trigger});
    }
    const auto name = [&](std::size_t i) { return fmt::format("d{}", i); };
    // What stands still meets nothing that stands still, and a water sensor notices neither water nor walls.
    const auto meet = [](const Drifter& a, const Drifter& b) {
        const auto deaf = [](const Drifter& sensor, const Drifter& other) {
            return sensor.layer == "Water" && (other.layer == "Water" || other.layer == "Wall");
        };
        // Deafness on one side silences both, so it is asked in both directions.
        return (a.trigger || b.trigger) && !deaf(a, b) && !deaf(b, a);
    };

    // Pairs are ordered, the hearer first, so one meeting of two drifters makes two entries.
    std::set<std::pair<std::string, std::string>> met;
    int meetings = 0;
    for (int step = 0; step < 40; ++step) {
        if (step == 20) {
            for (std::size_t i = 0; i < drifters.size(); i += 5) {
                drifters[i].object->DestroyNow();
                drifters[i].object = nullptr;
                // Struck out by hand because destruction is expected to raise no exit: a "leaves"
                // line for one of these would find no pair to erase and fail below.
                std::erase_if(met, [&](const auto& pair) { return pair.first == name(i) || pair.second == name(i); });
            }
        }
        Step();
        for (const std::string& line : Heard()) {
            const std::vector<std::string> words = Split(line, ' ');
            ASSERT_EQ(words.size(), 3u) << line;
            const std::pair pair(words[0], words[2]);
            // Collision lines cannot slip through: "parts from" makes four words, and "hits" lands
            // in the other branch, where an unmet pair fails.
            if (words[1] == "meets") {
                ++meetings;
                EXPECT_TRUE(met.insert(pair).second) << "step " << step << ": " << line << " again";
            } else {
                EXPECT_EQ(met.erase(pair), 1u) << "step " << step << ": " << line << " unmet";
            }
        }
        for (std::size_t i = 0; i < drifters.size(); ++i) {
            // Runs over both orders of a pair, so an event that reached just one side is caught.
            for (std::size_t j = 0; j < drifters.size(); ++j) {
                if (i == j || !drifters[i].object || !drifters[j].object) continue;
                const float gap = glm::distance(drifters[i].object->Position(), drifters[j].object->Position()) -
                                  drifters[i].radius - drifters[j].radius;
                // Rounding may settle a near touch either way, so only clear overlaps and clear gaps are judged.
                if (std::abs(gap) < 0.01f) continue;
                EXPECT_EQ(met.contains({name(i), name(j)}), gap < 0 && meet(drifters[i], drifters[j]))
                    << "step " << step << ": " << name(i) << " and " << name(j) << ", " << gap << " apart";
            }
        }
    }
    // Enough happened for the comparison to mean something.
    EXPECT_GT(meetings, 40);
    // The next round uses the same names, so neither objects nor lines of this one may remain.
    for (const Drifter& drifter : drifters) {
        if (drifter.object) drifter.object->DestroyNow();
    }
    Step();
    Heard();
}

// An object that nothing on it hears an event with is passed over from then on, until a component is added.
TEST_F(ContactsTest, AComponentAddedToADeafObjectHearsTheNextEvent) {
    Sensor("sensor");
    SceneObject& rock = Build("{name: rock, position: [3, 0], CircleCollider: {}}");
    const auto visit = [&] {
        rock.SetPosition({0, 0});
        // Each move needs its own step: there and back within one would go unnoticed.
        Step();
        rock.SetPosition({3, 0});
        Step();
    };
    visit();
    EXPECT_THAT(Heard(), ElementsAre("sensor meets rock", "sensor leaves rock"));
    rock.AddComponent<Listener>();
    visit();
    EXPECT_THAT(Heard(),
                ElementsAre("sensor meets rock", "rock meets sensor", "sensor leaves rock", "rock leaves sensor"));
}

TEST_F(ContactsTest, WhatGoesAwayInItsCallbackIsStillHeardOfButMeetsNoMore) {
    const std::function<void(SceneObject&)> ways[] = {[](SceneObject& object) { object.SetActive(false); },
                                                      [](SceneObject& object) { object.DestroyNow(); }};
    for (const auto& goAway : ways) {
        SceneObject& arrow = Sensor("arrow");
        SceneObject& first = Sensor("first", "Water");
        SceneObject& second = Sensor("second", "Water");
        // The arrow overlaps both water sensors, which ignore each other. It goes away while
        // hearing of first, so first still gets its side of that meeting and second hears nothing.
        arrow.Require<Listener>().onEnter = [&](Collider&) { goAway(arrow); };
        Step();
        EXPECT_THAT(Heard(), ElementsAre("arrow meets first", "first meets arrow"));
        first.DestroyNow();
        second.DestroyNow();
        Step();
    }
}

TEST_F(ContactsTest, ACallbackThatThrowsOrBuildsDoesNotDisturbTheRest) {
    const LogCapture log;
    // Adds a collider while events are being handed out, then throws. b must still hear its side,
    // and the second step must not repeat the entry.
    Sensor("a").Require<Listener>().onEnter = [](Collider&) {
        Ball({9, 9});
        throw std::runtime_error("broken");
    };
    Sensor("b");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("a meets b", "b meets a"));
    EXPECT_EQ(TakeEscapedExceptions(), 1);
}

}  // namespace
}  // namespace vantry
