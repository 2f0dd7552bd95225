#pragma once

#include <string>

/// What the online features tell the player.
namespace vantry::OnlineNotices {

inline constexpr const char* kNoInternet = "No Internet!\nPlease check connection!";
inline constexpr const char* kCheckConnection = "Please check your connection\nand try again late!";
inline constexpr const char* kLoginCancelled = "Faild to login Facebook!\nPlease try again!";
inline constexpr const char* kLoginError = "Error when login Facebook!\nPlease try again!";
inline constexpr const char* kBackupDone = "Backup data success!";
inline constexpr const char* kRestoreDone = "Restore data success!";
inline constexpr const char* kNothingToRestore = "There was no backup to restore.\nYour data is now backed up.";
inline constexpr const char* kDamagedBackup = "The backup is damaged.\nYour data was not changed.";

/// Shows a message in the notice popup, when there is a popup hub.
void Show(const std::string& message);

}  // namespace vantry::OnlineNotices
