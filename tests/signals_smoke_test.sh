#!/usr/bin/env bash
# Smoke test of the session's end by signals, on a virtual display under a window manager
# (openbox). Bursts of 1,000 SIGTERMs, and of 1,000 SIGTERM and SIGHUP pairs, are sent as fast
# as the shell can, with the conversion window open and with a self-check question box open
# (Form4, "Начать тест"). Then one SIGTERM or SIGHUP is sent 0, 10, 30, 50 and 80 ms into
# start-up, counted from the moment the program catches both signals, its first line of main,
# before the application object exists.
# Each time the program must end with 0 within five seconds of the first signal, and write no
# sanitizer report. A signal that comes while the program still runs one thread, before its
# application object exists, ends it before it shows anything: the window manager must never have
# managed a window of it (_NET_CLIENT_LIST, watched through the whole run; that it sees the
# conversion window of an ordinary start is checked first).
# Usage: signals_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

start_smoke_test 1280x1024
program_errors=$scratch_dir/stderr
# A program that hangs in its signal handler ignores SIGTERM.
program_stop_signal=KILL

# Fails unless the program ends with 0 within five seconds of START (from now) and its error
# output holds no sanitizer report. Usage: expect_clean_end WHAT START
expect_clean_end() {
    local what=$1 start=$2 status=0
    while kill -0 "$program_pid" 2>/dev/null; do
        [ $(($(now_us) - start)) -lt 5000000 ] || fail "the program still runs 5 s after $what"
        sleep 0.05
    done
    wait "$program_pid" || status=$?
    program_pid=
    echo "$what: ended with $status after $((($(now_us) - start) / 1000)) ms"
    [ "$status" -eq 0 ] || fail "the program ended with $status after $what"
    ! grep -q 'Sanitizer\|runtime error' "$program_errors" || fail "a sanitizer report after $what"
}

# Sends the signals given, in turn, 1,000 times; stops early once the program has ended. The
# number of signals sent goes into sent.
send_burst() {
    local round signal
    sent=0
    for ((round = 0; round < 1000; round++)); do
        for signal in "$@"; do
            kill -s "$signal" "$program_pid" 2>/dev/null || return 0
            sent=$((sent + 1))
        done
    done
}

# Waits for the conversion window; with "question box", opens the first question's box of a
# self-check run too.
open_window() {
    local form1 form4 box
    form1=$(wait_for_window "$form1_title")
    [ "$1" = "question box" ] || return 0
    choose_menu_item "$form1" 2 # "Самопроверка"
    form4=$(wait_for_window "$form4_title")
    # "Начать тест" has the focus.
    xdotool windowactivate --sync "$form4" key space
    box=$(wait_for_box) || fail "the first question's box did not open"
    wait_for_focus "$box"
}

# Waits until the program catches SIGTERM and SIGHUP (SigCgt in its status, bits 15 and 1). The
# shell's child catches them too until it has started the program, whose name then shows. The
# program must catch them first thing, while it runs one thread: the application object starts
# more (the X connection's reader), so this also fails when the handlers come only after it, if
# it looks in between.
wait_until_caught() {
    local name key value mask threads
    name=$(basename "$program")
    name=${name:0:15}
    while true; do
        mask=
        while read -r key value; do
            if [ "$key" = Name: ] && [ "$value" != "$name" ]; then break; fi
            if [ "$key" = Threads: ]; then threads=$value; fi
            if [ "$key" = SigCgt: ]; then mask=$value; fi
        done <"/proc/$program_pid/status" 2>/dev/null || fail "the program ended while starting"
        [ -n "$mask" ] || continue
        (((0x$mask & 0x4001) == 0x4001)) && return 0
        [ "$threads" -eq 1 ] || fail "the program runs $threads threads before it catches the signals"
    done
}

# Records every change of the window manager's list of the windows it manages, from now on, into
# client_lists; its pid goes into client_list_spy_pid.
watch_client_list() {
    client_lists=$scratch_dir/client-lists
    xprop -root -spy _NET_CLIENT_LIST >"$client_lists" 2>/dev/null &
    client_list_spy_pid=$!
    # Its first line is the list as it stands.
    poll_until 5 test -s "$client_lists" && return 0
    fail "xprop did not report the window manager's client list"
}

# Succeeds when a window was in the client list at some moment since watch_client_list.
some_window_was_managed() {
    stop_background client_list_spy_pid
    grep -q '0x' "$client_lists"
}

# The watch sees a window that comes on screen.
watch_client_list
start_program_and_wait
kill -s TERM "$program_pid"
expect_clean_end "SIGTERM with the conversion window open" "$(now_us)"
some_window_was_managed || fail "the client list never showed the conversion window"

for window in "conversion window" "question box"; do
    for signals in TERM "TERM HUP"; do
        start_program
        open_window "$window"
        start=$(now_us)
        # shellcheck disable=SC2086 # one word per signal
        send_burst $signals
        echo "1000 x $signals: $sent signals sent before the end, in $((($(now_us) - start) / 1000)) ms"
        expect_clean_end "1000 x $signals with the $window open" "$start"
    done
done

# The number of threads the program runs.
threads_of_program() {
    awk '/^Threads:/ {print $2}' "/proc/$program_pid/status" 2>/dev/null || echo 0
}

for signal in TERM HUP; do
    for delay in 0 10 30 50 80; do
        start_program
        wait_until_caught
        caught=$(now_us)
        printf -v seconds '0.%03d' "$delay"
        # The moment into start-up is what is tried: no condition to wait for.
        [ "$delay" -eq 0 ] || sleep "$seconds"
        kill -s "$signal" "$program_pid"
        start=$(now_us)
        echo "SIG$signal sent $(((start - caught) / 1000)) ms after start"
        expect_clean_end "SIG$signal $delay ms into start-up" "$start"
    done
    # Stopped as soon as it catches the signals, the program gets the signal while it still runs
    # one thread, before its application object exists; a start that got further before the stop,
    # on a busy machine, is tried again.
    before_application=
    for attempt in $(seq 10); do
        watch_client_list
        start_program
        wait_until_caught
        kill -s STOP "$program_pid"
        if [ "$(threads_of_program)" -eq 1 ]; then before_application=1; fi
        kill -s "$signal" "$program_pid"
        start=$(now_us)
        kill -s CONT "$program_pid"
        expect_clean_end "SIG$signal before the application object (start $attempt)" "$start"
        if [ -n "$before_application" ]; then
            ! some_window_was_managed ||
                fail "SIG$signal before the application object: a window came on screen"
            echo "SIG$signal before the application object: no window came on screen"
            break
        fi
        stop_background client_list_spy_pid
    done
    [ -n "$before_application" ] ||
        fail "SIG$signal: ten starts went past the application object before they were stopped"
done
