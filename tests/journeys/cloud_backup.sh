# One device backs up, the server is killed and started again, and another device restores.
sign_in='until signInSheet
type ann
tap inputPassphrase
type open sesame
tap btnSheetOk'

serve
play --server "$server" <<END
set current_level_play 2
set totalcoin 1234
set current_menu_room 1
set user_name Ann
set savehero [{"unlock":true},{"unlock":false},{"unlock":true}]
set currenthero 2
tap btnLeaderboard
until row1
tap PopupLeaderboard/btnBack
tap btnSetting
tap btnMusic
tap btnBackupData
$sign_in
until PopupNotification
text PopupNotification/txtMessage
= Backup data success!
END

{ kill -KILL "$server_pid" && wait "$server_pid"; } 2>/dev/null || true
serve

device tablet
play --server "$server" <<END
tap btnSetting
tap btnRestoreData
$sign_in
until PopupOkCloseNotification
text left/txtLevel
= Level 3
text left/txtSkins
= 3
tap PopupOkCloseNotification/btnOk
until PopupNotification
text PopupNotification/txtMessage
= Restore data success!
tap PopupNotification/btnOk
until btnMusic/txtOff
tap PopupSetting/btnBack
until Room2
text txtCurrentLevel
= LEVEL 3
text txtCoin
= 1234
kill
END

# The restored device is the same player on the leaderboard, and plays on from the same level.
play --server "$server" <<'END'
get currenthero
= 2
get totalcoin
= 1234
tap btnLeaderboard
until row1
text txtRank
= World rank: 1
tap PopupLeaderboard/btnBack
tap btnStartLevel
solve
until titleWin
get current_level_play
= 3
END
