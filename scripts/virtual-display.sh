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

# How long the display, the window manager, a window or menu of the program, or the focus may
# take to come: on a machine loaded many times over (parallel tests, a package build beside
# them), the program's start-up alone has taken more than 15 s, and a menu more than 10 s.
window_wait_seconds=60

# Microseconds since the epoch, without a process; EPOCHREALTIME writes the locale's decimal
# separator. The polls below read it in place, sparing a process a try.
now_us() {
    echo "${EPOCHREALTIME//[.,]/}"
}

# Runs COMMAND... until it succeeds, a tenth of a second apart, for at most SECONDS of wall time
# however slowly a loaded machine runs each try; succeeds if it did. Usage: poll_until SECONDS
# COMMAND...
poll_until() {
    local deadline
    deadline=$((${EPOCHREALTIME//[.,]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts the program under test ($program) in that locale, at QT_SCALE_FACTOR=$scale (1 unless
# set), its error output into program_errors if that is set; its pid goes into program_pid.
start_program() {
    if [ -n "${program_errors:-}" ]; then
        QT_SCALE_FACTOR=${scale:-1} LANG=$program_locale "$program" 2>"$program_errors" &
    else
        QT_SCALE_FACTOR=${scale:-1} LANG=$program_locale "$program" &
    fi
    program_pid=$!
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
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
    poll_until "$seconds" program_ended || fail "the program still runs $seconds s after $what"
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
    if ! poll_until "$window_wait_seconds" test -s "$number_file"; then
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

# Prints the id of the window with this exact title if it is mapped.
mapped_window() {
    local id
    id=$(xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {print $4}')
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$id"
}

# Prints the id of the window with this exact title once it is mapped. Fails at once if the
# program under test (program_pid, if set) has ended, and after window_wait_seconds.
wait_for_window() {
    local title=$1 id deadline
    deadline=$((${EPOCHREALTIME//[.,]/} + window_wait_seconds * 1000000))
    while true; do
        id=$(mapped_window "$title") && echo "$id" && return 0
        if [ -n "${program_pid:-}" ] && program_ended; then
            echo "the program ended before a window \"$title\" appeared" >&2
            return 1
        fi
        [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ] || break
        sleep 0.1
    done
    echo "no window \"$title\" appeared in $window_wait_seconds s" >&2
    return 1
}

# Starts the program and waits for its first window, the conversion window, whose id goes into
# form1; fails, with the program's exit status if it has ended, when the window does not come.
start_program_and_wait() {
    local status=0
    start_program
    form1=$(wait_for_window "$form1_title") && return 0
    program_ended || fail "the conversion window did not appear"
    wait "$program_pid" || status=$?
    program_pid=
    fail "the program ended with $status before its conversion window appeared"
}

# Starts openbox on DISPLAY, so that windows get frames, focus and close buttons as on a desktop;
# its pid goes into window_manager_pid. Waits until it has taken the screen.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    window_manager_pid=$!
    poll_until "$window_wait_seconds" window_manager_running && return 0
    echo "openbox did not start" >&2
    return 1
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_window_manager() {
    stop_background window_manager_pid
}

# Prints the id of the open input box of the self-check if it is on screen and is not the one
# given.
shown_box() {
    local id
    id=$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && [ "$id" != "${1:-}" ] && echo "$id"
}

# Prints the id of the open input box of the self-check once it is on screen and is not the one
# given; fails after window_wait_seconds.
wait_for_box() {
    poll_until "$window_wait_seconds" shown_box "${1:-}"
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
# unless set), and waits at most 10 s for it to end (then kills it), so that it does not lose
# its display while it ends; then the background processes whose variables are named in
# also_stop, the window manager and the display, and removes the scratch folder; for a trap on
# EXIT.
stop_program_and_display() {
    local variable
    if [ -n "${program_pid:-}" ]; then
        kill -s "${program_stop_signal:-TERM}" "$program_pid" 2>/dev/null || true
        poll_until 10 program_ended || kill -s KILL "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
    for variable in ${also_stop[@]+"${also_stop[@]}"}; do
        stop_background "$variable"
    done
    stop_window_manager
    stop_virtual_display
    if [ -n "${scratch_dir:-}" ]; then rm -rf "$scratch_dir"; fi
}

work_area_set() {
    xprop -root _NET_WORKAREA | grep -q =
}

# Prints the work area of the screen as the window manager reports it (_NET_WORKAREA): x y w h.
# Waits at most five seconds for the window manager to set it.
work_area() {
    poll_until 5 work_area_set || true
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
    poll_until 5 frame_on_work_area "$id" || true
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
    local deadline since=
    deadline=$((${EPOCHREALTIME//[.,]/} + 10000000))
    while [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ]; do
        if "$@"; then
            since=${since:-${EPOCHREALTIME//[.,]/}}
            [ $((${EPOCHREALTIME//[.,]/} - since)) -ge 1000000 ] && return 0
        else
            since=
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
    poll_until 5 work_area_fits "$width" "$height" "${2:-}" ||
        fail "the work area is $(work_area) on a screen of $1"
}

# Succeeds when the work area is the whole screen of WIDTH x HEIGHT, or with PANEL given, lies
# within it. Usage: work_area_fits WIDTH HEIGHT [PANEL]
work_area_fits() {
    local ax ay aw ah
    read -r ax ay aw ah < <(work_area)
    if [ -n "${3:-}" ]; then
        [ $((ax + aw)) -le "$1" ] && [ $((ay + ah)) -le "$2" ]
    else
        [ "$ax $ay $aw $ah" = "0 0 $1 $2" ]
    fi
}

# Chooses item N (1 to 3) of a window's menu "Меню" by the keyboard: F10, then Down N times, the
# first of which opens the menu on its first item; the rest once the menu is on screen.
choose_menu_item() {
    local id=$1 item=$2 shown
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    shown=$(program_windows)
    xdotool key F10 Down
    wait_for_new_window "$shown" >/dev/null || fail "the menu did not open"
    for _ in $(seq 2 "$item"); do xdotool key Down; done
    xdotool key Return
}

# The start of a smoke test: the sanitizer options for the system libraries, a scratch folder
# (scratch_dir), the clean-up on exit (stop_program_and_display), a virtual display of SCREEN
# (1280x1024 unless given) and, unless "bare" follows, openbox on it.
# Usage: start_smoke_test [SCREEN [bare]]
start_smoke_test() {
    sanitizer_options_for_system_libraries
    make_scratch_dir
    trap stop_program_and_display EXIT
    start_virtual_display "${1:-1280x1024}"
    [ "${2:-}" = bare ] || start_window_manager
}

# Presses keys as the user's keyboard does: to whichever window has the focus, in turn.
press() {
    xdotool key --delay 60 "$@"
}

# Succeeds when the window (its id) has the keyboard focus.
has_focus() {
    [ "$(($(xdotool getwindowfocus 2>/dev/null || echo 0)))" -eq "$(($1))" ]
}

# Waits at most window_wait_seconds for the window (its id) to get the keyboard focus; fails,
# naming the window that has it, if it does not.
wait_for_focus() {
    poll_until "$window_wait_seconds" has_focus "$1" ||
        fail "\"$(xdotool getwindowname "$1" 2>/dev/null)\" did not get the focus;" \
            "\"$(xdotool getwindowfocus getwindowname 2>/dev/null)\" has it"
}

# The program's windows on screen, its menus included, one id a line.
program_windows() {
    xdotool search --onlyvisible --class quenlor 2>/dev/null | sort || true
}

# Prints the ids of the program's windows on screen that are not in SHOWN (what program_windows
# printed before), if there are any.
new_windows() {
    local opened
    opened=$(comm -13 <(printf '%s\n' "$1") <(program_windows) | grep . || true)
    [ -n "$opened" ] && echo "$opened"
}

# Waits at most window_wait_seconds for windows of the program that are not in SHOWN to come on
# screen, a menu or a box that a key or a click opens, and prints their ids. Usage:
# wait_for_new_window SHOWN
wait_for_new_window() {
    poll_until "$window_wait_seconds" new_windows "$1"
}

# Waits at most window_wait_seconds for the program's windows on screen to be those in SHOWN
# again: a menu closed, say. Usage: wait_for_windows_back SHOWN
wait_for_windows_back() {
    poll_until "$window_wait_seconds" windows_are "$1"
}

windows_are() {
    [ "$(program_windows)" = "$1" ]
}

# Succeeds when the clipboard (SELECTION: clipboard or primary) holds TEXT, or when its first
# LINES lines are TEXT. Usage: selection_holds SELECTION TEXT [LINES]
selection_holds() {
    local held
    held=$(xclip -selection "$1" -o 2>/dev/null || true)
    [ -z "${3:-}" ] || held=$(head -n "$3" <<<"$held")
    [ "$held" = "$2" ]
}

# Waits at most ten seconds for the selection to hold TEXT (selection_holds); fails, with what it
# holds, saying WHAT, if it does not. Usage: expect_selection SELECTION TEXT LINES WHAT, LINES
# empty for the whole text.
expect_selection() {
    poll_until 10 selection_holds "$1" "$2" "$3" && return 0
    fail "$4: the $1 holds \"$(xclip -selection "$1" -o 2>/dev/null | head -n "${3:-100}")\"," \
        "not \"$2\""
}

# Waits until the window has painted itself and stays so: its picture has more than a few
# colours and is the same 0.3 s later, however long a slow build (the sanitizer's) or a loaded
# machine takes to draw it; fails after 30 s of changes. Keeps the picture in FILE if given.
# Usage: wait_until_still WINDOW [FILE]
wait_until_still() {
    local window=$1 file=${2:-} deadline picture before= now
    picture=$(mktemp --suffix=.ppm)
    deadline=$((${EPOCHREALTIME//[.,]/} + 30000000))
    while [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ]; do
        import -window "$window" "$picture" || break
        now=$(md5sum <"$picture")
        if [ "$now" = "$before" ] && [ "$(identify -format '%k' "$picture")" -gt 8 ]; then
            [ -z "$file" ] || convert "$picture" "$file"
            rm -f "$picture"
            return 0
        fi
        before=$now
        sleep 0.3
    done
    rm -f "$picture"
    fail "the window $window did not settle into a painted picture"
}

# Prints the box of the text cursor blinking in the window, as "LEFT,TOP RIGHT,BOTTOM" for
# ImageMagick's -draw rectangle, from two pictures of it a blink apart; nothing if no text cursor
# blinks there within three seconds. Fails if the pictures differ otherwise than a text cursor
# does: a thin, upright bar. Usage: text_cursor_box WINDOW
text_cursor_box() {
    local window=$1 first second difference box width height x y deadline
    first=$(mktemp --suffix=.ppm)
    second=$(mktemp --suffix=.ppm)
    difference=$(mktemp --suffix=.png)
    import -window "$window" "$first"
    # A cursor is shown and hidden every half of Qt's cursor flash time, a second by default.
    deadline=$((${EPOCHREALTIME//[.,]/} + 3000000))
    while [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ]; do
        sleep 0.1
        import -window "$window" "$second"
        if ! cmp -s "$first" "$second"; then
            # White where they differ; compare's status tells only that they do.
            compare -compose src -highlight-color white -lowlight-color black "$first" \
                "$second" "$difference" 2>/dev/null || true
            box=$(convert "$difference" -format '%@' info:)
            break
        fi
    done
    rm -f "$first" "$second" "$difference"
    [ -n "${box:-}" ] || return 0
    read -r width height x y < <(tr 'x+' '  ' <<<"$box")
    [ "$width" -le 3 ] && [ "$height" -ge 6 ] && [ "$height" -le 60 ] ||
        fail "the window $window changes otherwise than a text cursor blinks: $box"
    echo "$x,$y $((x + width - 1)),$((y + height - 1))"
}
