# Hard mode is announced once. A hard win moves only the hard counters, and both ways out lead to the normal level.
mistake=$(sed -n 's/^mistake: \[\(.*\)\]/\1/p' "$journeys/../../assets/levels/HardLevel1.yaml" | tr -d ,)
play <<'END'
set current_level_play 300
tap PopupHardModeNoti/btnOk
tap btnHardLevel1
solve
until titleWin
text levelTextGameOver
= HARD LEVEL 1
tap btnHome
until btnStartLevel
get current_hard_level_play
= 1
get current_level_play
= 300
tap btnStartLevel
solve
until titleWin
text levelTextGameOver
= LEVEL 301
END

play <<END
tap btnHardMode
tap btnHardLevel1
$(printf 'tap pin_%s\nwait 2.5\n' $mistake)
until titleLose
tap btnToNormal
solve
until titleWin
text levelTextGameOver
= LEVEL 302
END

# Closing the grid that the notice opens, without choosing a level, leaves PLAY to the normal level.
device newcomer
play <<'END'
set current_level_play 300
tap PopupHardModeNoti/btnOk
tap PopupHardMode/btnClose
tap btnStartLevel
solve
until titleWin
text levelTextGameOver
= LEVEL 301
END

# After the fortieth comes the first again.
device veteran
play <<'END'
set current_level_play 300
set current_hard_level_play 39
set max_hard_level_play 39
tap PopupHardModeNoti/btnOk
tap btnHardLevel40
solve
until titleWin
text levelTextGameOver
= HARD LEVEL 40
get current_hard_level_play
= 0
tap btnTabNext
solve
until titleWin
text levelTextGameOver
= HARD LEVEL 1
END
