# The prover refuses a level that is broken on purpose, and says why.
refuses() {
  mkdir -p "$work/assets/levels"
  sed "$1" "$journeys/../../assets/levels/Level4.yaml" >"$work/assets/levels/Level4.yaml"
  if "$bin/vantry-levels" --assets "$work/assets" check --all-orders Level4 >"$work/report"; then
    fail "passed after $1"
  fi
  grep -q "$2" "$work/report" || fail "after $1: $(cat "$work/report")"
}

refuses 's/^solution: .*/solution: [b, c]/' 'the solution is Lost'
refuses 's/^mistake: .*/mistake: [a, b, c]/' 'the mistake is Won'
refuses 's/aaaaaa#/aaa...#/' 'leaks or changes'
refuses 's/\^/./g; s/^mistake: .*/mistake: [c]/' 'the mistake is Undecided'
refuses 's/P/?/' 'Level4.yaml:3: unknown symbol'
