#!/usr/bin/env bash
# EndsOnSignal.sh PROGRAM DESIGN SIGNAL: the program, started on a design with
# a home of its own, is sent SIGNAL as a logout sends it; it must end with
# exit code 0, write its settings as a close does and leave nothing in its
# recovery folder.
set -u
program=$1 design=$2 signal=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=offscreen
"$program" "$design" &
pid=$!
recovery=$XDG_DATA_HOME/vireldo/recovery
for _ in $(seq 300); do
  compgen -G "$recovery/*.lock" >/dev/null && break
  sleep 0.1
done
if ! compgen -G "$recovery/*.lock" >/dev/null; then
  echo "the program took no lock: it did not start"
  kill -KILL "$pid"
  exit 1
fi
kill "-$signal" "$pid"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
left=$(ls -A "$recovery")
[ -z "$left" ] || { echo "left behind: $left"; exit 1; }
grep -q "^WindowState=" "$XDG_CONFIG_HOME/Vireldo/Vireldo 2000.ini" \
  || { echo "the settings of the window's end were not written"; exit 1; }
