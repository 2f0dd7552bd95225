# A pet is hatched, raised and chosen, and a killed game loses none of it.
play <<'END'
set totalcoin 1000
set egg_shard_store [{"id":0,"unlocked":false,"level":1,"segment":0,"number":4}]
tap btnPet
text kitten/txtValueUnlock
= 4/3
tap kitten/btnUnlock
kill
END
play <<END
tap btnPet
$(printf 'tap kitten/btnUpgrade\n%.0s' {1..10})
kill
END
play <<'END'
get totalcoin
= 290
get current_pet_level
= 2
tap btnPet
text kitten/txtCostUnlock
= 100
tap kitten/btnSelect
tap level1
tap btnClosePanel
tap btnClose
until cutePet
get current_pet_level
= 1
tap btnStartLevel
until realPet
solve
until titleWin
END

# Coins earned in the coin shop, opened from here, can be spent at once.
device poor
started_once
play <<'END'
set egg_shard_store [{"id":0,"unlocked":true,"level":1,"segment":0,"number":3}]
tap btnPet
tap PopupEaster/btnToShop
wait 1
tap btnAdsFree
until videoFinished
tap btnCloseVideo
tap PopupShop/btnClose
tap kitten/btnUpgrade
text txtCurrentCoin
= 450
END

# The pet that a hatching chooses stays chosen.
device second
play <<'END'
set egg_shard_store [{"id":0,"unlocked":false,"level":1,"segment":0,"number":3}]
tap btnPet
tap kitten/btnUnlock
until kitten/effectUse
kill
END
play <<'END'
until cutePet
END
