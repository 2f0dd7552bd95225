/*
 * Enters the opening story's components in the registry under the names that templates use, so a
 * string changed here must change there too. IntroLead, a base of two of them, has no entry.
 */
#include "level/intro/components.h"

#include "engine/scene/component_registry.h"
#include "level/intro/intro_actors.h"
#include "level/intro/intro_goal_item_change.h"
#include "level/intro/intro_transaction.h"

namespace vantry {

void RegisterIntroComponents(ComponentRegistry& registry) {
    registry.Add<IntroGoalItemChange>("IntroGoalItemChange");
    registry.Add<IntroSpineHandleEnemy>("IntroSpineHandleEnemy");
    registry.Add<IntroSpineHandleMainCharacter>("IntroSpineHandleMainCharacter");
    registry.Add<IntroSpineHandleWifeCharacter>("IntroSpineHandleWifeCharacter");
    registry.Add<IntroTransaction>("IntroTransaction");
}

}  // namespace vantry
