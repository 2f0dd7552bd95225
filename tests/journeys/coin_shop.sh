# The coin shop pays for a video, and the coins survive a kill. Off a phone it pays at once.
play <<'END'
tap btnToShop
wait 1
tap btnAdsFree
until videoFinished
tap btnCloseVideo
kill
END

play --platform desktop <<'END'
tap btnDailyReward
tap PopupDailyReward/btnToShop
text PopupShop/txtCurrency
= 500
tap btnAdsFree
tap btnClose
text PopupDailyReward/txtCurrency
= 1000
END
