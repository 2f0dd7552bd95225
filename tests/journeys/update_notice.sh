# A version that the server publishes brings the update notice, on the platform that it is for.
cat >"$work/server.yaml" <<'END'
remote:
  CURRENT_VERSION_ANDROID: v9_0
  TURN_ON_NOTIFICATION_UPDATE: true
  ANDROID_UPDATE_DESCRIPTION: Forty new levels!
END
serve --config "$work/server.yaml"

started_once --server "$server"
play --server "$server" <<'END'
until PopupUpdate
tap PopupUpdate/btnBack
tap btnSetting
until btnUpdate
END

device tablet
started_once --server "$server" --platform iphone
play --server "$server" --platform iphone <<'END'
until btnSetting
wait 2
tap btnSetting
until PopupSetting
END
