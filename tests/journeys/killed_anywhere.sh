# A game killed at any moment keeps every level that it finished and every coin and room item that it paid.
# VANTRY_KILLS sets how many kills (default 12). Each run plays one level from the menu and is killed at a random
# moment of it, or now and then after it has closed.
kills=${VANTRY_KILLS:-12}
RANDOM=${VANTRY_KILL_SEED:-7}

# How many records of a saved list are unlocked.
unlocked() { { grep -o '"unlock":true' <<<"$1" || true; } | wc -l; }

# The saved level, coins and room items, each on a line, as the next run finds them.
saved() {
  printf '%s\n' 'get current_level_play' 'get totalcoin' 'get saveitem' | "$bin/vantry-drive" --data-dir "$data" |
    { read -r level && read -r coins && read -r items && echo "$level $coins $(unlocked "$items")"; }
}

# The script of one run: play level $1, claim its room item unless one of the $2 owned is it, and print what it was paid.
# A kill can fall between the saving of an item and that of its level: the level is then played again, for a chest.
one_level() {
  echo 'tap btnStartLevel'
  echo solve
  if (($1 % 5 == 0 && ${2:-0} < $1 / 5)); then printf '%s\n' 'tap btnOpen' 'tap btnContinue'; fi
  printf '%s\n' 'until titleWin' 'get current_level_play' 'get totalcoin' 'get saveitem'
}

for ((kill = 1; kill <= kills; ++kill)); do
  # Through a file, so that the reading run has closed before the save is copied, and in a subshell, where
  # saved's own reads (lastpipe) cannot overwrite these names.
  (saved) >"$work/saved" && read -r level coins items <"$work/saved" || fail "the save could not be read before kill $kill"
  one_level $((level + 1)) "$items" >"$work/script"

  # A rehearsal on a copy of the save measures how long the run lasts.
  rm -rf "$work/rehearsal" && cp -r "$data" "$work/rehearsal"
  started=$EPOCHREALTIME
  "$bin/vantry-drive" --data-dir "$work/rehearsal" "$work/script" >/dev/null 2>"$work/log" ||
    fail "level $((level + 1)) could not be played: $(tail -3 "$work/log")"
  run_time=$(bc -l <<<"$EPOCHREALTIME - $started")

  "$bin/vantry-drive" --data-dir "$data" "$work/script" >"$work/printed" 2>"$work/log" &
  pid=$!
  sleep "$(bc -l <<<"$run_time * $RANDOM / 30000")"
  kill -KILL "$pid" 2>/dev/null || true
  { wait "$pid"; } 2>/dev/null || true

  paid=(0 0 0)
  if [[ $(wc -l <"$work/printed") == 3 ]]; then
    { read -r paid_level && read -r paid_coins && read -r paid_items; } <"$work/printed"
    paid=("$paid_level" "$paid_coins" "$(unlocked "$paid_items")")
  fi
  (saved) >"$work/saved" && read -r now_level now_coins now_items <"$work/saved" ||
    fail "the save could not be read after kill $kill"
  for i in 0 1 2; do
    before=$(cut -d' ' -f$((i + 1)) <<<"$level $coins $items")
    now=$(cut -d' ' -f$((i + 1)) <<<"$now_level $now_coins $now_items")
    ((now >= before && now >= paid[i])) ||
      fail "kill $kill lost something: before $level $coins $items, paid ${paid[*]}, now $now_level $now_coins $now_items"
  done
done
echo "killed $kills times, ending at level $now_level with $now_coins coins and $now_items room items"
