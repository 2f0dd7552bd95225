# Random play from a fresh, a mid-game and a late save raises no exception.
play --seed 1 <<<'monkey 300'

device midgame
play --seed 2 --platform iphone --date 2022-03-01T12:00 <<'END'
set current_level_play 8
set max_level_play 8
set totalcoin 20000
monkey 300
END

device late
play --seed 3 --platform desktop --offline --debug <<'END'
set current_level_play 600
set max_level_play 600
monkey 300
END
