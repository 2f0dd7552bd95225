# A level is lost, tried again, restarted from the top bar, left for the menu and then won.
mistake=$(sed -n 's/^mistake: \[\(.*\)\]/\1/p' "$journeys/../../assets/levels/Level4.yaml" | tr -d ,)
play <<END
set current_level_play 3
tap btnStartLevel
$(printf 'tap pin_%s\nwait 2.5\n' $mistake)
until titleLose
tap btnRetry
tap BtnReplay
tap btnHome
tap btnStartLevel
get current_level_play
= 3
solve
until titleWin
text levelTextGameOver
= LEVEL 4
tap btnHome
until btnStartLevel
text txtCoin
= 200
END
