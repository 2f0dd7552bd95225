# The coin shop pays for a video, and the coins survive a kill. Off a phone it pays at once.
started_once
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

# A level has the shop in its top bar and on its end panel, and goes on when it closes.
play --platform desktop <<'END'
tap btnStartLevel
until btnSkip
tap btnToShop
tap btnAdsFree
tap PopupShop/btnClose
text btnToShop/label
= 1500
solve
tap btnToShop2
tap btnAdsFree
tap PopupShop/btnClose
wait 2
text btnToShop2/label
= 2200
get totalcoin
= 2200
END
