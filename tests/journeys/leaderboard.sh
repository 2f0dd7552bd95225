# Two devices meet on a shared leaderboard, served by two servers on one store, among more players than one request
# brings.
cat >"$work/server.yaml" <<'END'
country: FR
remote: {BANNED_USER: Mallory_Trudy}
limits: {playersPerMinute: 1000}
END
serve --config "$work/server.yaml"
first=$server

# post PATH BODY: one call to the server, as the player of $token. The answer is left in $reply.
post() {
  exec {socket}<>"/dev/tcp/127.0.0.1/${server##*:}"
  printf 'POST %s HTTP/1.1\r\nAuthorization: Bearer %s\r\nContent-Length: %s\r\n\r\n%s' \
    "$1" "${token:-none}" "${#2}" "$2" >&"$socket"
  read -r -d '' reply <&"$socket" || true
  exec {socket}>&-
  [[ $reply == 'HTTP/1.1 200'* ]] || fail "$1: $reply"
}

play --server "$server" <<'END'
set current_level_play 2
tap btnLeaderboard
text countryName
= France
type Ann
tap PopupLogin/btnOk
until row1
text txtRank
= World rank: 1
END

device tablet
serve --config "$work/server.yaml"
play --server "$server" <<'END'
set current_level_play 1
tap btnLeaderboard
type Bob
tap btnFlag
tap flagCells/txtNameCountry
tap PopupFlag/btnOk
tap PopupLogin/btnOk
until row2
text row1/userName
= Ann
text row1/userLevel
= Lv 3
text row2/userName
= Bob
tap btnCountry
until row1
text row1/userName
= Bob
text txtRank
= Country rank: 1
get user_country_code
= AF
END

# A banned name is kept off the board, when it is entered and at every later look.
server=$first
device cheat
started_once --server "$server"
play --server "$server" <<'END'
set current_level_play 2
tap btnLeaderboard
type Mallory
tap PopupLogin/btnOk
until row2
END
play --server "$server" <<'END'
tap btnLeaderboard
until row2
text txtName
= Mallory
text txtRank
= World rank: 100+
END

for rival in $(seq 100); do
  post /login/custom "{\"customId\": \"rival $rival\"}"
  token=${reply#*\"token\":\"}
  token=${token%%\"*}
  post /player/name "{\"displayName\": \"Rival ${rival}_DE\"}"
  post /player/statistic "{\"statistic\": \"VANTRY_LB\", \"value\": $((200 - rival))}"
done

device phone
play --server "$server" <<END
tap btnLeaderboard
until row10
text txtRank
= World rank: 100+
$(for _ in $(seq 10); do echo 'tap btnNextPage'; done)
until row2
text txtCurrentPage
= Page: 11
text row2/userName
= Bob
text txtRank
= World rank: 101
tap btnCountry
until row1
text row1/userName
= Ann
text txtRank
= Country rank: 1
END
