# A fresh install plays every designed level in one sitting: every room is furnished, the worlds open one by one, and
# the shuffled replay order follows the last level.
# VANTRY_LEVELS plays only that many, and VANTRY_SEED picks another seed for the whole run.
count_levels() {
  local count=0
  while [[ -f $journeys/../../assets/levels/Level$((count + 1)).yaml ]]; do ((++count)); done
  echo "$count"
}
levels=${VANTRY_LEVELS:-$(count_levels)}
worlds=12
# The prompt waits while a room item is shown, so the wins at 165 and 470 pass it by.
rated_at=(12 43 104 226 287 348 409)

win() {
  printf '%s\n' solve
  if (($1 % 40 == 0)); then
    local world=$(($1 / 40))
    echo 'tap btnOpen'
    printf "until Room$world/item%d\n" {1..8}
    if ((world < worlds)); then printf '%s\n' "until Room$((world + 1))" 'wait 1'; fi
    echo 'tap btnContinue'
  elif (($1 % 5 == 0 && $1 <= levels)); then
    printf '%s\n' 'tap btnOpen' 'tap btnContinue'
  fi
  printf '%s\n' 'until titleWin' 'text levelTextGameOver' "= LEVEL $1"
  if (($1 % 10 == 0)); then echo 'tap btnNoThanks'; fi
  if [[ " ${rated_at[*]} " == *" $1 "* ]]; then echo 'tap PopupRate/btnBack'; fi
}

script() {
  echo 'tap btnStartLevel'
  for ((level = 1; level <= levels; ++level)); do
    win "$level"
    echo 'tap btnTabNext'
  done
  # Past the last designed level, earlier ones come back in a shuffled order.
  win $((levels + 1))
  echo 'tap btnTabNext'
  win $((levels + 2))

  local items=()
  for item in $(seq 1 $((worlds * 8))); do items+=("{\"unlock\":$( ((item <= levels / 5)) && echo true || echo false)}"); done
  echo 'get saveitem'
  (IFS=, && echo "= [${items[*]}]")
}
script | play --seed "${VANTRY_SEED:-1}"
