# The debug popup sets the progress and saves it at once. An empty level stays as it is; empty coins become none.
play --debug <<'END'
tap btnDebug
tap levelInput
type 100
tap coinInput
type 750
tap inpEventCoin
type 60
tap btnOk
text txtCoin
= 750
kill
END

play --debug <<'END'
until Room2
text txtCurrentLevel
= LEVEL 101
text txtCoin
= 750
until item8
get max_level_play
= 100
get TOTAL_GOLD_MEDAL
= 60
tap btnDebug
tap btnOk
get current_level_play
= 100
get totalcoin
= 0
END
