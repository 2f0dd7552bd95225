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
for option in --size=12 --date=soon --platform=toaster --scene=Nowhere --fps=0 --server=elsewhere; do
  refuses "${option%=*}" drive "$option" </dev/null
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
