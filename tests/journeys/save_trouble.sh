# The save survives killed runs without its log; a damaged one is set aside and told on the menu; a save that cannot
# be written (a read-only file, a full disk) is told on screen and loses nothing once it can be written again.
# VANTRY_RUNS sets how many killed runs (default 60).
drive() { "$bin/vantry-drive" --data-dir "$data" --offline "$@"; }
level() { drive <<<'get current_level_play'; }
win_level='tap btnStartLevel
solve
until titleWin
wait 0.1'

# Killed runs, each after winning a level, and then the log lost: the file alone holds all but the last run.
runs=${VANTRY_RUNS:-60}
device killed
for ((run = 1; run <= runs; ++run)); do
  printf '%s\nkill\n' "$win_level" | drive >/dev/null 2>"$work/log" || fail "run $run failed: $(tail -3 "$work/log")"
done
rm -f "$data/prefs.db-wal"
(($(level) >= runs - 1)) || fail "after $runs killed runs and a lost log only level $(level) is kept"

# Each damaged save is set aside with its log, and the menu says so once.
# A sound SQLite file that holds no preferences: the server's database of a game that was online.
"$bin/vantry-drive" --data-dir "$work/online" <<<'wait 0' >/dev/null 2>&1 || fail "the game did not start online"
damage_cases=('truncate -s 0 prefs.db'
  'rm -f prefs.db-wal prefs.db-shm && cp "$work/online/server.db" prefs.db'
  'head -c 20000 /dev/urandom >prefs.db')
for damage in "${damage_cases[@]}"; do
  device "damaged-${#damage}"
  printf '%s\nwait 0.5\n' "$win_level" | drive >/dev/null 2>&1 || fail "no level was won before: $damage"
  (cd "$data" && eval "$damage")
  play <<END
text PopupNotification/title
= SAVE DAMAGED
tap btnOk
get current_level_play
=
END
  [[ -f $data/prefs.db.unreadable-1 ]] || fail "the damaged save was not kept after: $damage"
  play <<<'list' >/dev/null
  drive <<<'list' | grep -q btnOk && fail "the notice came back after: $damage"
done

# The rest needs a file system of its own, which only root can mount.
device trouble
level >/dev/null
mount --bind "$data/prefs.db" "$data/prefs.db" 2>/dev/null && mount -o remount,bind,ro "$data/prefs.db" || {
  echo "not root: the read-only and full-disk cases are left out" >&2
  return 0
}
# A read-only save: told on screen, and saved once it can be written.
coproc game { drive; }
printf 'text PopupNotification/title\nshot %s\ntap btnOk\n%s\nget current_level_play\n' \
  "$work/read-only.png" "$win_level" >&"${game[1]}"
read -r title <&"${game[0]}"
[[ $title == 'CANNOT SAVE' ]] || fail "a read-only save was told as: $title"
read -r won <&"${game[0]}"
umount -l "$data/prefs.db"  # The game holds it open: it sees the change when it opens it again.
printf 'wait 1\nget totalcoin\n' >&"${game[1]}"
read -r _ <&"${game[0]}"
exec {game[1]}>&-
wait "$game_PID" || fail "the game failed on a read-only save"
[[ $(level) == "$won" ]] || fail "level $won was lost once the save could be written again"

# Closed while the save is still read-only, the game keeps what it could not save, and the next run saves it.
mount --bind "$data/prefs.db" "$data/prefs.db" && mount -o remount,bind,ro "$data/prefs.db" ||
  fail "the save could not be made read-only again"
won=$(printf 'text PopupNotification/title\ntap btnOk\n%s\nget current_level_play\n' "$win_level" | drive | tail -1)
umount "$data/prefs.db"
[[ -f $data/prefs.unsaved ]] || fail "nothing was kept of what a read-only save could not take"
[[ $(level) == "$won" ]] || fail "level $won, won on a read-only save, was lost when the game closed"
[[ ! -f $data/prefs.unsaved ]] || fail "what was kept for the next run stayed after it was saved"

# A full disk: the room kept for saving lets a won level through, and the game says the disk is full.
mkdir "$work/disk"
mount -t tmpfs -o size=4m tmpfs "$work/disk" || fail "cannot mount a small disk"
trap 'umount "$work/disk" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data" "$work/disk/save"
data=$work/disk/save
before=$(level)
head -c 8m /dev/zero >"$work/disk/filler" 2>/dev/null || true
coproc game { drive; }
printf 'text PopupNotification/title\nshot %s\ntap btnOk\n%s\nget current_level_play\n' "$work/full.png" "$win_level" \
  >&"${game[1]}"
read -r title <&"${game[0]}"
read -r won <&"${game[0]}"
exec {game[1]}>&-
wait "$game_PID" || fail "the game failed on a full disk"
[[ $title == 'CANNOT SAVE' ]] || fail "a full disk was told as: $title"
# Closed while the disk is still full, the game starts again on what the reserve left, and says so again.
play <<END
text PopupNotification/title
= CANNOT SAVE
get current_level_play
= $won
END
rm "$work/disk/filler"
[[ $(level) == "$won" && $won -gt $before ]] || fail "level $won was lost on a full disk"
[[ -f $data/prefs.reserve ]] || fail "the room kept for saving was not taken back"
