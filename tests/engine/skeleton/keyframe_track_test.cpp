/*
 * Plays short keyframe tracks over a small tree and checks movement and handler calls. Play builds
 * a track above an actor and a lamp; the track moves them by name, and Actor notes its x when
 * called. What matters is that calls see the pose of their own moment, and that a handler may end
 * or restart the track that is calling it.
 */
#include "engine/skeleton/keyframe_track.h"

#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

/// Notes where it stands whenever it is called.
class Actor final : public Component {
public:
    std::vector<float> marks;

    void Describe(Fields& fields) override {
        fields.Handler("Mark", [this] { marks.push_back(Object().LocalPosition().x); });
        // Destroys the object that holds the track, while the track is still making its calls.
        fields.Handler("Leave", [this] { Object().Parent()->DestroyNow(); });
    }
};

class KeyframeTrackTest : public EngineTest {
protected:
    KeyframeTrackTest() { Service<ComponentRegistry>().Add<Actor>("Actor"); }

    static SceneObject& Play(const std::string& fields) {
        return Build("{KeyframeTrack: {" + fields + "}, children: [{name: actor, Actor: {}}, {name: lamp}]}");
    }
};

TEST_F(KeyframeTrackTest, ACloneMovesItsOwnObjectsAndCallsHandlersAtTheirMoments) {
    SceneObject& original = Play(R"(keys: {actor: {x: [0, 8 linear]}, lamp: {active: {0: false, 0.5: true}}},
                                    calls: {0: actor.Mark, 0.25: actor.Mark, 1: actor.Mark})");
    SceneObject& copy = Instantiate(original);
    original.Require<KeyframeTrack>().Stop();
    EXPECT_FALSE(copy.Find("lamp")->ActiveSelf());

    RunFrames(30, 0.09f);
    // No frame falls on 0.25: the third ends at 0.27, where x would be 2.16. The mark is 2 because
    // the pose is set for the moment of the call.
    EXPECT_THAT(copy.Find("actor")->Require<Actor>().marks, testing::ElementsAre(0, 2, 8));
    EXPECT_TRUE(copy.Find("lamp")->ActiveSelf());
    EXPECT_FALSE(copy.Require<KeyframeTrack>().IsPlaying());
    EXPECT_EQ(original.Find("actor")->LocalPosition().x, 0);
}

TEST_F(KeyframeTrackTest, AHandlerMayDestroyOrRestartTheTrack) {
    // The second call's target is destroyed by the first, so it must be dropped.
    const Ref<SceneObject> leaving = Play("calls: {0.1: [actor.Leave, actor.Mark]}");
    const Ref<SceneObject> restarting = Play("calls: {0: [actor.Mark, Play]}");
    RunFrames(20);
    EXPECT_FALSE(leaving);
    // Play from the call at 0 starts the track again, but the call repeats once a frame and not
    // endlessly within one.
    EXPECT_EQ(restarting->Find("actor")->Require<Actor>().marks.size(), 20u);
}

TEST_F(KeyframeTrackTest, UnknownNamesAreFoundAtLoad) {
    // The lamp exists but has no component with a Mark handler.
    for (const char* fields : {"keys: {ghost: {x: 1}}", "keys: {actor: {z: 1}}", "calls: {0: lamp.Mark}"}) {
        EXPECT_THROW(Play(fields), AssetError) << fields;
    }
}

}  // namespace
}  // namespace vantry
