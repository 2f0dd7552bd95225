# A fresh install plays the whole first world. Its room ends up full, and the second world's is shown, empty.
script() {
  echo 'tap btnStartLevel'
  for level in {1..39}; do
    echo solve
    if ((level % 5 == 0)); then printf '%s\n' 'tap btnOpen' 'tap btnContinue'; fi
    printf '%s\n' 'until titleWin' 'text levelTextGameOver' "= LEVEL $level"
    # Going on at once puts off a full bar's offer, until a room's reveal leaves time for it.
    if ((level % 10 == 0)); then echo 'tap btnNoThanks'; fi
    if ((level == 12)); then echo 'tap PopupRate/btnBack'; fi
    echo 'tap btnTabNext'
  done

  echo solve
  echo 'tap btnOpen'
  printf 'until Room1/item%d\n' {1..8}
  printf '%s\n' 'until Room2' 'wait 1' 'tap btnContinue' 'get current_room' '= 1'

  local items=()
  for item in {1..96}; do items+=("{\"unlock\":$( ((item <= 8)) && echo true || echo false)}"); done
  echo 'get saveitem'
  (IFS=, && echo "= [${items[*]}]")
}
script | play
