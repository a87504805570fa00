# Shell functions to run Quenlor on a virtual X display (Xvfb) under a window manager and drive
# its windows, for the script tests and the screenshots. Source this file.

# The windows' titles. The self-check's input boxes carry the application's name.
form1_title="Перевод единиц измерения"
form2_title="Физические константы"
form3_title="Помощь"
form4_title="Самопроверка"
form5_title="О программе"
box_title="Quenlor"
message_box_title="конец опроса"

# The windows' texts are Russian, and numbers are written with its decimal comma.
program_locale=ru_RU.UTF-8

# Starts the program under test ($program) in that locale, at QT_SCALE_FACTOR=$scale (1 unless
# set); its pid goes into program_pid.
start_program() {
    QT_SCALE_FACTOR=${scale:-1} LANG=$program_locale "$program" &
    program_pid=$!
}

# Says what failed, with the program's error output (program_errors) if it was kept, and ends
# the script.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${program_errors:-}" ] && [ -s "$program_errors" ]; then
        sed 's/^/  program: /' "$program_errors" >&2
    fi
    exit 1
}

# Waits at most SECONDS (5 unless given) for the program to end, and fails unless it ends with
# 0. Usage: expect_program_ends WHAT [SECONDS], WHAT saying what made it end.
expect_program_ends() {
    local what=$1 seconds=${2:-5} status=0
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after $what"
    wait "$program_pid" || status=$?
    program_pid=
    echo "exit status after $what: $status"
    [ "$status" -eq 0 ] || fail "the program ended with $status after $what"
}

# Starts Xvfb on a free display and exports DISPLAY; its pid goes into virtual_display_pid.
# Usage: start_virtual_display [WIDTHxHEIGHT], 1280x1024 unless given.
start_virtual_display() {
    local number_file size=${1:-1280x1024}
    number_file=$(mktemp)
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects meanwhile is turned away; a probe such as xprop that ends before the window
    # manager has connected would make it fail to start.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
    virtual_display_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        rm -f "$number_file"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$number_file")"
    rm -f "$number_file"
}

# Ends the background process whose pid the variable named holds, if any, and empties it.
# Usage: stop_background VARIABLE
stop_background() {
    local variable=$1
    if [ -n "${!variable:-}" ]; then
        kill "${!variable}" 2>/dev/null || true
        wait "${!variable}" 2>/dev/null || true
        printf -v "$variable" ''
    fi
}

stop_virtual_display() {
    stop_background virtual_display_pid
}

# Prints the id of the window with this exact title once it is mapped; fails after 60 s, which
# a loaded machine, or Wine on one, may need.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 600); do
        id=$(xwininfo -name "$title" 2>/dev/null | awk '/Window id:/ {print $4}')
        if [ -n "$id" ] && xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window \"$title\" appeared" >&2
    return 1
}

# Starts openbox on DISPLAY, so that windows get frames, focus and close buttons as on a desktop;
# its pid goes into window_manager_pid. Waits until it has taken the screen.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    window_manager_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

stop_window_manager() {
    stop_background window_manager_pid
}

# Prints the id of the open input box of the self-check once it is on screen and is not the one
# given; fails after 60 s.
wait_for_box() {
    local previous=${1:-} id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ] && [ "$id" != "$previous" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# For the program under test in sanitizer builds, as the system libraries it runs on need:
# libxkbcommon-x11 copies keymap names with strndup from buffers that are not NUL-terminated,
# which is legal but trips ASan's strict string checks; and the leak suppressions for Qt's and
# Mesa's frames (tests/lsan.supp) need whole stacks, which the fast unwinder loses in those
# libraries, built without frame pointers.
sanitizer_options_for_system_libraries() {
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0:fast_unwind_on_malloc=0"
    fi
}

# Makes a scratch folder, scratch_dir, which stop_program_and_display removes.
make_scratch_dir() {
    scratch_dir=$(mktemp -d)
}

# Ends the program under test (program_pid), if it still runs, with program_stop_signal (TERM
# unless set), the window manager and the display, and removes the scratch folder; for a trap
# on EXIT.
stop_program_and_display() {
    if [ -n "${program_pid:-}" ]; then
        kill -s "${program_stop_signal:-TERM}" "$program_pid" 2>/dev/null || true
    fi
    stop_window_manager
    stop_virtual_display
    if [ -n "${scratch_dir:-}" ]; then rm -rf "$scratch_dir"; fi
}

# Prints the work area of the screen as the window manager reports it (_NET_WORKAREA): x y w h.
# Waits at most five seconds for the window manager to set it.
work_area() {
    for _ in $(seq 50); do
        xprop -root _NET_WORKAREA | grep -q = && break
        sleep 0.1
    done
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'
}

# Prints a window's frame, its client and the window manager's frame extents
# (_NET_FRAME_EXTENTS) together: x y w h.
frame_geometry() {
    local id=$1 x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d ',' | grep . || echo 0 0 0 0)
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Succeeds when the window's whole frame lies on the work area.
frame_on_work_area() {
    local fx fy fw fh ax ay aw ah
    read -r fx fy fw fh < <(frame_geometry "$1")
    read -r ax ay aw ah < <(work_area)
    [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
        [ $((fy + fh)) -le $((ay + ah)) ]
}

# Waits at most five seconds for the window's whole frame to lie on the work area, as it does
# once the window has been placed; says where it lies. Fails if it does not.
# Usage: expect_frame_on_work_area ID WHAT
expect_frame_on_work_area() {
    local id=$1 what=$2
    for _ in $(seq 25); do
        frame_on_work_area "$id" && break
        sleep 0.2
    done
    echo "$what: frame $(frame_geometry "$id" | awk '{print $3 "x" $4 " at " $1 "," $2}')," \
        "work area $(work_area | awk '{print $3 "x" $4 " at " $1 "," $2}')"
    frame_on_work_area "$id"
}

# Succeeds when the window's frame's top-left corner is at X Y, exactly at scale 1 and a pixel
# either way at another scale, for its rounding. Usage: frame_is_at ID X Y
frame_is_at() {
    local fx fy slack=1
    [ "${scale:-1}" = 1 ] && slack=0
    read -r fx fy _ _ < <(frame_geometry "$1")
    [ $((fx - $2)) -ge -$slack ] && [ $((fx - $2)) -le $slack ] &&
        [ $((fy - $3)) -ge -$slack ] && [ $((fy - $3)) -le $slack ]
}

# Waits at most ten seconds for a check to succeed and go on succeeding for a second, past the
# time the program takes to settle a window; succeeds if it does. Usage: holds_steadily COMMAND...
holds_steadily() {
    local still=0
    for _ in $(seq 100); do
        if "$@"; then
            still=$((still + 1))
            [ "$still" -ge 10 ] && return 0
        else
            still=0
        fi
        sleep 0.1
    done
    return 1
}

# Waits for the window's frame to be at X Y (frame_is_at) and stay there (holds_steadily); says
# where it lies. Fails if it does not. Usage: expect_frame_at ID X Y WHAT
expect_frame_at() {
    local status=0
    holds_steadily frame_is_at "$1" "$2" "$3" || status=$?
    echo "$4: frame $(frame_geometry "$1" | awk '{print $3 "x" $4 " at " $1 "," $2}')," \
        "work area $(work_area | awk '{print $3 "x" $4 " at " $1 "," $2}')"
    [ "$status" -eq 0 ] || fail "$4: the frame is at $(frame_geometry "$1" | cut -d' ' -f1,2)," \
        "not at $2 $3"
}

# The pupil puts the window's frame's top-left corner at X Y, as a drag of its title bar would,
# and it stays there. Usage: move_frame_to ID X Y
move_frame_to() {
    local left top
    read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    xdotool windowmove "$1" "$(($2 + left))" "$(($3 + top))"
    expect_frame_at "$1" "$2" "$3" "moved by the pupil"
}

# The screen's RandR output: Xvfb names its one output "screen"; it is asked for here rather
# than assumed.
randr_output() {
    xrandr | awk '/ connected/ {print $1; exit}'
}

# Switches the screen to WIDTHxHEIGHT by RandR, adding the mode first if it is new, and waits at
# most five seconds for the window manager to report the whole new screen as the work area when
# no panel takes part of it (PANEL given: any work area within it). Usage: switch_screen_to
# WIDTHxHEIGHT [PANEL]
switch_screen_to() {
    local output ax ay aw ah width=${1%x*} height=${1#*x}
    output=$(randr_output)
    [ -n "$output" ] || fail "xrandr reports no connected output"
    if ! xrandr | grep -q "quenlor$1 "; then
        # Only the sizes matter to Xvfb; the timings are any that RandR takes.
        xrandr --newmode "quenlor$1" 60 "$width" $((width + 8)) $((width + 16)) \
            $((width + 24)) "$height" $((height + 1)) $((height + 2)) $((height + 3))
        xrandr --addmode "$output" "quenlor$1"
    fi
    xrandr --output "$output" --mode "quenlor$1"
    for _ in $(seq 50); do
        read -r ax ay aw ah < <(work_area)
        if [ -n "${2:-}" ]; then
            [ $((ax + aw)) -le "$width" ] && [ $((ay + ah)) -le "$height" ] && return 0
        else
            [ "$ax $ay $aw $ah" = "0 0 $width $height" ] && return 0
        fi
        sleep 0.1
    done
    fail "the work area is $(work_area) on a screen of $1"
}

# Chooses item N (1 to 3) of a window's menu "Меню" by the keyboard: F10, then Down N times.
choose_menu_item() {
    local id=$1 item=$2
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key F10
    sleep 0.3
    for _ in $(seq "$item"); do xdotool key Down; done
    xdotool key Return
}
