# A skin bought with coins or a video survives a killed game, and is worn from then on.
play <<'END'
set totalcoin 2300
tap btnSkinShop
tap hero7/btnPurchase
kill
END
play <<'END'
tap btnSkinShop
text txtCurrency
= 1300
tap princess1/btnPurchase
wait 1
tap hero1/btnPurchase
tap btnCloseVideo
wait 1
tap hero2/btnPurchase
until videoFinished
tap btnCloseVideo
kill
END
# The video that was closed early paid nothing, so its hero cannot be worn.
play <<'END'
tap btnSkinShop
tap hero2
tap hero1
tap PopupSkin/btnBack
get currenthero
= 2
tap btnSkinShop
tap hero7
tap princess1
tap PopupSkin/btnBack
get totalcoin
= 300
tap btnStartLevel
solve
until titleWin
get currenthero
= 7
get currentprincess
= 1
END

device desktop
play --platform desktop <<'END'
tap btnSkinShop
tap hero1/btnPurchase
tap hero1
tap PopupSkin/btnBack
get currenthero
= 1
END
