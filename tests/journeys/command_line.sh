# Every program has --help, and answers a bad option, file or command with one line and a failure.
refuses() {
  local expected=$1
  shift
  if "$@" >"$work/out" 2>"$work/error"; then fail "accepted: $*"; fi
  [[ $(grep -vc '^\[' "$work/error") == 1 && ! -s $work/out ]] && grep -q -- "$expected" "$work/error" ||
    fail "$*: $(cat "$work/error")"
}
drive() { "$bin/vantry-drive" --data-dir "$data" --offline "$@"; }

for program in vantry vantry-drive vantry-levels vantry-server vantry-bench; do
  "$bin/$program" --help | grep -i usage >/dev/null || fail "$program has no help"
  refuses "$program" "$bin/$program" --nonsense
done
for option in --size=12 --date=soon --platform=toaster --scene=Nowhere --fps=0 --fps=99999999999 --server=elsewhere \
  --server=http:// --server=https://:80/ --seed=99999999999999999999999 --seed=-1 --seed=12x; do
  refuses "${option%=*}" drive "$option" </dev/null
done
for program in vantry vantry-drive; do
  refuses "$program: --data-dir" "$bin/$program" --data-dir ""
done
refuses 'FILE' "$bin/vantry-drive" --data-dir "$data" ""
refuses "vantry-server: .*--nonsense" "$bin/vantry-server" --nonsense
refuses "vantry-server: --db" "$bin/vantry-server" --db "" --listen 127.0.0.1:0
refuses "vantry-server: --config" "$bin/vantry-server" --db "$work/server.db" --listen 127.0.0.1:0 --config ""
refuses "vantry-server: --listen" "$bin/vantry-server" --db "$work/server.db" --listen '[]:0'
printf 'country: GB\ncountry: FR\n' >"$work/twice.yaml"
refuses "twice.yaml:2: 'country' is given twice" "$bin/vantry-server" --db "$work/server.db" --listen 127.0.0.1:0 \
  --config "$work/twice.yaml"
refuses "vantry-levels: --jobs" "$bin/vantry-levels" check --jobs 99999999999 Level1
refuses "vantry-levels: OUT" "$bin/vantry-levels" sheet ""
for time in 1e30 nan inf -1 -inf; do
  refuses "line 1 (wait $time)" drive <<<"wait $time"
done
refuses 'cannot read' drive "$work/absent"
refuses 'line 2 (dance)' drive <<<$'wait 0\ndance'
refuses 'already started' drive <<<$'wait 0.1\nset totalcoin 5'
refuses 'did not become active' drive <<<'until nothing'

# A second game on the same data folder is refused while the first is running.
coproc first { drive; }
echo 'get totalcoin' >&"${first[1]}"
read -r -u "${first[0]}"
refuses "$data" drive </dev/null
