# A version that the server publishes brings the update notice, on the platform that it is for.
cat >"$work/server.yaml" <<'END'
remote:
  CURRENT_VERSION_ANDROID: v9_0
  ANDROID_UPDATE_DESCRIPTION: Forty new levels!
END
serve --config "$work/server.yaml"

play --server "$server" <<'END'
until PopupUpdate
tap PopupUpdate/btnBack
tap btnSetting
until btnUpdate
END

device tablet
play --server "$server" --platform iphone <<'END'
until btnSetting
wait 2
tap btnSetting
until PopupSetting
END
