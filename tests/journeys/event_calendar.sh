# The event's gift brings the medals that earn a skin, in the menu; the next day's is taken in a level. Kills lose nothing.
play --date 2022-03-01T12:30 <<'END'
set TOTAL_GOLD_MEDAL 45
tap btnEvent
text textCountdown
= 12d 11h
tap day1/btnClaim
text textMedalTotal
= 50
tap btnTabGift
tap skin1/claimActiveButton
kill
END

play --date 2022-03-02T12:00 <<'END'
tap btnStartLevel
tap BtnEvent
tap btnTabGift
until skin1/iconDone
text skin2/textProgress
= 50/100
tap btnTabEvent
tap day2/btnClaim
get totalcoin
= 250
tap btnBack
solve
until titleWin
END
