/*
 * Publishes the cast's animations, voices and costumes to the scene. Each Describe first lets its
 * base add its own entries, then lists the data fields and finally binds operation names to
 * lambdas that call the Play and ChangeSkin methods. A keyframe that names a handler thus reaches
 * the method, which uses the animation name or clip held in the fields.
 */
#include "level/intro/intro_actors.h"

#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void IntroLead::Describe(Fields& fields) {
    SpineHandle::Describe(fields);
    fields("source", source);
    // The lambdas hold a bare this, so they may run only while the component exists. The strings
    // are what the scene's track calls, and must change together with it.
    fields.Handler("ChangeSkinIntro", [this] { ChangeSkinIntro(); });
    fields.Handler("ChangeSkinUseForVantry", [this] { ChangeSkinUseForVantry(); });
}

void IntroLead::ChangeSkinIntro() {
    // The skeleton has to be set by now, since it is dereferenced here.
    SkeletonExtension::ChangeSkin(*skeleton, "Main26/Main");
}

void IntroLead::ChangeSkinUseForVantry() {
    SkeletonExtension::ChangeSkin(*skeleton, "Main1/Main");
}

void IntroSpineHandleEnemy::Describe(Fields& fields) {
    SpineHandle::Describe(fields);
    fields("runAnimation", runAnimation);
    fields("idleAnimation", idleAnimation);
    fields("arrestAnimation", arrestAnimation);
    fields("jumpAnimation", jumpAnimation);
    fields.Handler("PlayIdle", [this] { PlayIdle(); });
    fields.Handler("PlayMove", [this] { PlayMove(); });
    fields.Handler("PlayArrest", [this] { PlayArrest(); });
    fields.Handler("PlayJump", [this] { PlayJump(); });
}

void IntroSpineHandleMainCharacter::Describe(Fields& fields) {
    // Through IntroLead this also brings in source, the two costume handlers and the SpineHandle
    // entries.
    IntroLead::Describe(fields);
    fields("runAnimation", runAnimation);
    fields("idleAnimation", idleAnimation);
    fields("thiefAnimation", thiefAnimation);
    fields("jumpAnimation", jumpAnimation);
    fields("frightenAnimation", frightenAnimation);
    fields("cryAnimation", cryAnimation);
    fields("thinkAnimation", thinkAnimation);
    // The three clips play through source, which must be set before their handlers are called.
    fields("introManCry", introManCry);
    fields("introManLamp", introManLamp);
    fields("introPoliceTalk", introPoliceTalk);
    fields.Handler("PlayIdle", [this] { PlayIdle(); });
    fields.Handler("PlayMove", [this] { PlayMove(); });
    fields.Handler("PlayThief", [this] { PlayThief(); });
    fields.Handler("PlayJump", [this] { PlayJump(); });
    fields.Handler("PlayFrighten", [this] { PlayFrighten(); });
    fields.Handler("PlayCry", [this] { PlayCry(); });
    // This one plays thinkAnimation, whose name differs from the handler's.
    fields.Handler("PlayGotIdeal", [this] { PlayGotIdeal(); });
    fields.Handler("PlayManCry", [this] { PlayManCry(); });
    fields.Handler("PlayManLamp", [this] { PlayManLamp(); });
    fields.Handler("PlayPoliceTalk", [this] { PlayPoliceTalk(); });
}

void IntroSpineHandleWifeCharacter::Describe(Fields& fields) {
    IntroLead::Describe(fields);
    fields("runAnimation", runAnimation);
    fields("idleAnimation", idleAnimation);
    fields("happyAnimation", happyAnimation);
    fields("scareRunAnimation", scareRunAnimation);
    fields("scareAnimation", scareAnimation);
    fields("introWarning", introWarning);
    fields("introGirlScream", introGirlScream);
    fields.Handler("PlayIdle", [this] { PlayIdle(); });
    fields.Handler("PlayMove", [this] { PlayMove(); });
    fields.Handler("PlayHappy", [this] { PlayHappy(); });
    fields.Handler("PlayScareRun", [this] { PlayScareRun(); });
    fields.Handler("PlayScare", [this] { PlayScare(); });
    fields.Handler("PlayWarning", [this] { PlayWarning(); });
    fields.Handler("PlayGirlScream", [this] { PlayGirlScream(); });
}

}  // namespace vantry
