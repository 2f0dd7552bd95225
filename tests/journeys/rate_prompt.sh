# The prompt comes with the win that the schedule names, and leads to the review sheet or, offline, to the store's page.
win() {
  printf '%s\n' 'set current_level_play 11' 'tap btnStartLevel' solve 'until PopupRate' "$@"
}

win 'tap btnOk' 'tap btnStar5' 'tap btnSheetOk' 'tap btnTabNext' 'get last_level_show_rate' '= 12' 'get rate_us' '=' | play
[[ -s $data/reviews.log ]] || fail "the review was not noted"

device offline
win 'tap btnOk' 'tap btnTabNext' 'get rate_us' '= 1' | play --offline

device unwilling
win 'tap toggleDontShow' 'tap PopupRate/btnBack' 'tap btnTabNext' 'get rate_us' '= 1' | play
