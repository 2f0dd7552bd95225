# The player picks another world's room, goes on using the menu, and finds that room there the next time.
play <<'END'
set current_level_play 120
tap btnLevel
tap world4
until Room4
tap btnFacebook
tap btnBack
tap btnLevel
tap world2
until Room2
get current_menu_room
= 1
kill
END

play <<'END'
until Room2
text txtCurrentLevel
= LEVEL 121
tap btnStartLevel
until txtQuestText
END
