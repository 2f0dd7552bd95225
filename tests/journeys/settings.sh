# The switches work and last, and the game's own server keeps a name and a backup with no set-up.
play <<'END'
tap btnSetting
tap btnSound
tap btnMusic
tap btnVibration
tap btnBackupData
until signInSheet
type ann
tap inputPassphrase
type open sesame
tap btnSheetOk
until PopupNotification
text PopupNotification/txtMessage
= Backup data success!
kill
END

play <<'END'
tap btnSetting
until btnSound/txtOff
until btnMusic/txtOff
until btnVibration/txtOn
tap btnSound
get sound_state
= 1
tap btnRestoreData
until signInSheet
type ann
tap inputPassphrase
type open sesame
tap btnSheetOk
tap PopupOkCloseNotification/btnOk
tap PopupNotification/btnOk
get sound_state
= 0
END
