# With the server hanging, answering rubbish or gone, and offline, the game plays and no screen is left stuck.
play_without_service() {
  device "$1"
  play "${@:2}" <<'END'
set user_name Ann
tap btnLeaderboard
tap PopupNotification/btnOk
tap PopupLeaderboard/btnBack
tap btnStartLevel
solve
until titleWin
END
}

serve
play_without_service rubbish --server "$server/json?"

kill -STOP "$server_pid"
play_without_service hanging --server "$server"
play --server "$server" <<'END'
tap btnSetting
tap btnBackupData
until signInSheet
type ann
tap inputPassphrase
type open sesame
tap btnSheetOk
tap PopupNotification/btnOk
tap PopupSetting/btnBack
END

kill -CONT "$server_pid"
kill "$server_pid"
wait "$server_pid"
play_without_service gone --server "$server"
play_without_service offline --offline
