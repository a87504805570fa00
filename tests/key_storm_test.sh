#!/usr/bin/env bash
# A random storm of keys under a window manager (openbox) on a virtual display, in ru_RU: Tab,
# Space, Return, Ctrl+C, the menu key, Shift+F10, Escape, F10 and the arrows (menu moves),
# digits and Alt+F4, with pauses of 0 to 200 ms. A menu opened by a key is often followed by
# Alt+F4 within that time and another key at once, the moments at which a close most often meets
# an open menu or a key still queued for the closed window. The program
# is started again each time it ends, for SECONDS in all.
# It fails when the program is left running with none of its windows on screen (it must end once
# its last window is closed, whatever was open then; such a run is counted, ended and the storm
# goes on): stuck, idle in its event loop while the X server answers, or still running after the
# hard limit below. An exit that is only slow, on a starved machine, is reported and waited for.
# It fails too when the program ends with other than 0, or when it writes a sanitizer report. A
# failing storm prints its seed; STORM_SEED=N replays its keys, though not the timing of the
# program's answers; STORM_LOCALE=NAME runs it in another locale.
# Usage: key_storm_test.sh PROGRAM SECONDS
set -euo pipefail
program=$1
seconds=$2
source "$(dirname "$0")/../scripts/virtual-display.sh"
program_locale=${STORM_LOCALE:-$program_locale}

start_smoke_test 1280x1024
program_errors=$scratch_dir/stderr
program_stop_signal=KILL

seed=${STORM_SEED:-$((SRANDOM % 1000000))}
RANDOM=$seed
echo "storm seed $seed in $program_locale; replay with STORM_SEED=$seed"

# How long the program may show no window without having ended: its exit (with the leak check of
# the sanitizer build) takes far less, a process left behind waits forever. On a machine so busy
# that an exit takes longer, the program is still at work then (its exit under the leak check at
# a load of 140 took over a minute), while one left behind sits idle in its event loop: it counts
# as left behind once it is idle there, and in any case once it is past the hard limit.
lone_limit_ms=10000
lone_hard_limit_ms=120000

# The processor time the program has used, in clock ticks.
cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null || echo 0
}

# Succeeds when the program uses (almost) no processor time over a second, and has not ended.
program_idle() {
    local before
    before=$(cpu_ticks)
    sleep 1 # the time over which the processor time is measured
    [ $(($(cpu_ticks) - before)) -le 1 ] &&
        [ "$(awk '{print $3}' "/proc/$program_pid/stat" 2>/dev/null)" = S ]
}

# How busy the machine is: its load, its cores, and the share of time that runnable tasks waited
# for a processor over the last 10 s. A program left behind on a machine that was not starved
# then is stuck, not slow.
machine_load() {
    echo "load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores;" \
        "processor pressure $(awk '/^some/ {print $2}' /proc/pressure/cpu 2>/dev/null)"
}

# Where each of the program's threads waits, when gdb is at hand; its kernel wait channel else.
program_stack() {
    if command -v gdb >/dev/null; then
        timeout 120 gdb -p "$program_pid" -batch -ex 'thread apply all bt 24' 2>/dev/null |
            grep -E '^(#|Thread)' || true
    fi
    echo "wait channel $(cat "/proc/$program_pid/wchan" 2>/dev/null)"
}

# What a program without a window is doing, for the report: its state, its processor time, the
# machine's load, its windows as the X server and the window manager know them.
describe_program() {
    local id
    grep -E '^(State|Threads):' "/proc/$program_pid/status" 2>/dev/null | tr '\n' ' ' || true
    echo "processor ticks $(cpu_ticks)"
    machine_load
    for id in $(xdotool search --pid "$program_pid" 2>/dev/null); do
        echo "window $id: $(xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|xwininfo' |
            tr -s ' \n' ' ') $(xprop -id "$id" WM_STATE 2>/dev/null | grep 'window state' |
            tr -s ' ' ' ')"
    done
}

# Succeeds when a program idle with no window is stuck: its main thread waits in its event loop
# (the stack given) while the X server answers at once, so that nothing will ever end it. An idle
# program that waits for a reply of a starved server is only slow. Usage: stuck_in STACK
stuck_in() {
    grep -q 'QCoreApplication::exec' <<<"$1" &&
        timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

now_ms() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

# The ids of the program's windows that are on screen, its menus included.
windows_on_screen() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}

keys=(Tab Tab shift+Tab space Return ctrl+c Menu shift+F10 Escape Escape F10 Down Down Up Left
    Right 1 2 5 comma alt+F4)
menu_keys=(Menu shift+F10 F10)

# One batch of keys for xdotool, with pauses: a command line of "key K" and "sleep S" words.
storm_batch() {
    local batch=() i key
    for ((i = 0; i < 12; i++)); do
        if ((RANDOM % 4 == 0)); then
            key=${menu_keys[RANDOM % ${#menu_keys[@]}]}
            # ... and a key that may still be on its way when the window goes.
            batch+=(key "$key" sleep "0.$(printf '%03d' $((RANDOM % 200)))" key alt+F4
                sleep "0.$(printf '%03d' $((RANDOM % 50)))" key "${keys[RANDOM % ${#keys[@]}]}")
        else
            key=${keys[RANDOM % ${#keys[@]}]}
            batch+=(key "$key")
        fi
        batch+=(sleep "0.$(printf '%03d' $((RANDOM % 200)))")
    done
    echo "${batch[@]}"
}

runs=0
left_behind=0
slow_runs=0
start=$(now_ms)
deadline=$((start + seconds * 1000))

while [ "$(now_ms)" -lt "$deadline" ]; do
    start_program 2>"$program_errors"
    runs=$((runs + 1))
    form1=$(wait_for_window "$form1_title") || fail "run $runs: Form1 did not appear"
    xdotool windowactivate --sync "$form1" 2>/dev/null || true
    lone_since=
    abandoned=
    looked=
    slow=
    stack=
    while kill -0 "$program_pid" 2>/dev/null; do
        shown=$(windows_on_screen)
        if [ -z "$shown" ]; then
            lone_since=${lone_since:-$(now_ms)}
            lone_ms=$(($(now_ms) - lone_since))
            how=
            if [ "$lone_ms" -ge "$lone_hard_limit_ms" ]; then
                how="still running"
            elif [ "$lone_ms" -ge "$lone_limit_ms" ] && [ -z "$looked" ] && program_idle; then
                # Looked at once a run: a stack takes long on a busy machine.
                looked=1
                stack=$(program_stack)
                if stuck_in "$stack"; then how=stuck; fi
            elif [ "$lone_ms" -ge "$lone_limit_ms" ] && [ -z "$slow" ]; then
                slow=1
                slow_runs=$((slow_runs + 1))
                echo "run $runs: no window for $((lone_ms / 1000)) s, still at work" \
                    "($(machine_load))" >&2
            fi
            if [ -n "$how" ] && kill -0 "$program_pid" 2>/dev/null; then
                left_behind=$((left_behind + 1))
                echo "run $runs: the program still runs $((lone_ms / 1000)) s after its" \
                    "last window went ($how)" >&2
                { describe_program && echo "${stack:-$(program_stack)}"; } | sed 's/^/  /' >&2
                kill -s KILL "$program_pid"
                abandoned=1
                break
            fi
            sleep 0.1
            continue
        fi
        lone_since=
        looked=
        slow=
        stack=
        # Keys go to the window with the focus, as a pupil's would; with none focused, the pupil
        # clicks one of the program's windows first.
        active=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -z "$active" ] || ! grep -qx "$active" <<<"$shown"; then
            xdotool windowactivate "$(shuf -n1 <<<"$shown")" 2>/dev/null || true
        fi
        if [ "$(now_ms)" -lt "$deadline" ]; then
            # shellcheck disable=SC2046 # one word per key and pause
            xdotool $(storm_batch) 2>/dev/null || true
        else
            # Time is up: the pupil closes what is left, a close at a time, and the loop looks
            # again at what is on screen.
            xdotool key alt+F4 sleep 0.2 2>/dev/null || true
        fi
    done
    status=0
    wait "$program_pid" 2>/dev/null || status=$?
    program_pid=
    if [ -n "$abandoned" ]; then continue; fi
    [ "$status" -eq 0 ] || fail "run $runs (seed $seed): the program ended with $status"
    ! grep -q 'Sanitizer\|runtime error' "$program_errors" ||
        fail "run $runs (seed $seed): a sanitizer report"
done
echo "$runs runs in $((($(now_ms) - start) / 1000)) s, $left_behind left behind," \
    "$slow_runs slow to end; $(machine_load)"
[ "$left_behind" -eq 0 ] || fail "seed $seed: $left_behind of $runs runs left the program running" \
    "with no window"
