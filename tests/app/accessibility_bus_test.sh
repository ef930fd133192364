#!/bin/sh
# Asks the window's accessibility objects for all their properties over a private
# accessibility bus, again and again, as a screen reader does; the program must survive
# every call. Needs dbus-run-session, at-spi2-core, gdbus and Xvfb (Qt answers the
# accessibility bus on the X11 platform only); without them the test is skipped (exit 77).
# Usage: accessibility_bus_test.sh PROGRAM [CALLS]
set -u

program=$1
calls=${2:-40}

skip() {
  echo "SKIPPED: $*"
  exit 77
}

if [ "${TARVOLIN_INSIDE_BUS:-}" != 1 ]; then
  for tool in dbus-run-session gdbus Xvfb; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
  TARVOLIN_INSIDE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi

scratch=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do
    kill "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# A display of our own; Xvfb writes its number once it is ready.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
pids="$pids $!"
for _ in $(seq 50); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids="$pids $!"
address=""
for _ in $(seq 50); do
  address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p")
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || fail "no accessibility bus"

# The program's own settings, without the automatic update check, which would go out to
# the internet.
export XDG_CONFIG_HOME="$scratch"
printf '[Optionen]\r\nautoupdate=0\r\n' >"$scratch/tarvolin.ini"
# Under AddressSanitizer: the X11 platform, which only this test starts, has libxkbcommon-x11
# hand strndup a name bounded by its length and not by a NUL. That is correct, but the suite's
# strict_string_checks flags every unterminated string argument, so it is off for this one
# program; every other check stays.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids="$pids $program_pid"

# The program's connection on the accessibility bus.
bus() {
  gdbus call --address "$address" "$@"
}
name=""
for _ in $(seq 100); do
  for candidate in $(bus --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.ListNames 2>/dev/null | grep -o "':[0-9.]*'" | tr -d "'"); do
    pid=$(bus --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.GetConnectionUnixProcessID "$candidate" 2>/dev/null |
      sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
    if [ "$pid" = "$program_pid" ]; then
      name=$candidate
    fi
  done
  [ -n "$name" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended at start: $(cat "$scratch/program.log")"
  sleep 0.1
done
[ -n "$name" ] || fail "the program never joined the accessibility bus"

get_all() {
  bus --dest "$name" --object-path "$1" --method org.freedesktop.DBus.Properties.GetAll \
    "${2:-org.a11y.atspi.Accessible}" >/dev/null 2>&1
}

root=/org/a11y/atspi/accessible/root
window=$(bus --dest "$name" --object-path "$root" --method org.a11y.atspi.Accessible.GetChildren \
  2>/dev/null | grep -o "objectpath '[^']*'" | head -n 1 | sed "s/objectpath '\(.*\)'/\1/")
echo "program $program_pid is $name on the accessibility bus; window object: ${window:-none}"

call=0
while [ "$call" -lt "$calls" ]; do
  call=$((call + 1))
  for object in "$root" $window; do
    get_all "$object"
    get_all "$object" ""
    kill -0 "$program_pid" 2>/dev/null ||
      fail "the program ended at call $call of GetAll on $object: $(cat "$scratch/program.log")"
  done
done
echo "the program answered $calls rounds of GetAll on the root and the window and runs on"
