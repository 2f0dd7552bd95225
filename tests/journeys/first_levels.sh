# A fresh install plays the first ten levels in a row, and still has its progress after being killed.
script() {
  echo 'tap btnStartLevel'
  for level in {1..10}; do
    echo solve
    if ((level % 5 == 0)); then printf '%s\n' 'tap btnOpen' 'tap btnContinue'; fi
    printf '%s\n' 'until titleWin' 'text levelTextGameOver' "= LEVEL $level"
    if ((level < 10)); then echo 'tap btnTabNext'; fi
  done
  # Going on at once has put off the full bar's offer until now.
  printf '%s\n' 'tap btnNoThanks' kill
}
script | play

play <<'END'
until btnStartLevel
text txtCoin
= 2000
get current_level_play
= 10
END
