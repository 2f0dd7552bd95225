#include "level/flow/game_manager.h"

namespace vantry {

void GameManager::OnEventButtonPressed() {}
void GameManager::OnCastleButtonPressed() {}
void GameManager::OnToShopButtonPressed() {}
void GameManager::CheckDisplayWarningDailyGiftEvent() {}
void GameManager::RefreshNotiCastle() {}
void GameManager::GenerateCoin(Ref<SceneObject>, Ref<SceneObject>, int) {}

}  // namespace vantry
