#!/usr/bin/env bash
# A pupil who listens: the real program with the Orca screen reader, under openbox on a virtual
# display, in ru_RU, driven by real keys. Orca runs with its speech server off and writes every
# utterance to its debug log as "SPEECH OUTPUT: '…'"; each step waits, for a bounded time, for
# the text it must hear there, so a loaded machine makes it slower, not wrong. Heard: a pick by
# the first Down (the entry under the focus frame) and by the next, each with all its results;
# the results in Orca's flat review, each once with its caption, its value as a word; a retyped
# value recomputed by Enter in the text box, then reviewed again; the copy by Ctrl+C; the angle
# strip's one result; the constants sheet, its help and the about window, line by line; and the
# self-check: every question as its box opens and the message with the score.
# Usage: orca_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

# The screen reader talks to the program over a session bus and the accessibility bus it starts:
# both the test's own, ended with it.
if [ -z "${QUENLOR_ORCA_SESSION:-}" ]; then
    QUENLOR_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

sanitizer_options_for_system_libraries

orca_pid=
stop_all() {
    stop_program_and_display_keeping_scratch
    if [ -n "$orca_pid" ]; then
        # Orca leaves on TERM only once it has finished what it is doing.
        kill "$orca_pid" 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$orca_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$orca_pid" 2>/dev/null || true
    fi
    if [ -n "${scratch_dir:-}" ]; then rm -rf "$scratch_dir"; fi
}
stop_program_and_display_keeping_scratch() {
    local kept=${scratch_dir:-}
    scratch_dir=
    stop_program_and_display
    scratch_dir=$kept
}
trap stop_all EXIT

make_scratch_dir
export HOME=$scratch_dir/home XDG_RUNTIME_DIR=$scratch_dir/run
mkdir -p "$HOME/.local/share/orca" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No sound device here: Orca's speech server off, so that it speaks only to its log; no braille.
cat >"$HOME/.local/share/orca/user-settings.conf" <<'EOF'
{"general": {"speechServerFactory": "none", "enableBraille": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
# Orca writes its debug log through a buffer, and the test reads the log while Orca runs: Orca's
# customizations, run at its start, open the log again, a line at a time.
cat >"$HOME/.local/share/orca/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.flush()
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1, encoding="utf-8")
EOF
orca_log=$scratch_dir/orca-debug.txt
export LANG=$program_locale LC_ALL=$program_locale LANGUAGE=ru

# Orca runs once per user: a second one says so and ends. Runs of this test from other build trees
# take turns by a lock of the user's, which the test holds until it ends; an Orca still ending,
# or one started otherwise, is waited for, for a bounded time.
exec {orca_turn}>>"${TMPDIR:-/tmp}/quenlor-orca-$(id -u).lock"
flock -w 240 "$orca_turn" || fail "another run of this test kept the screen reader for 240 s"
no_orca_running() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
poll_until 120 no_orca_running ||
    fail "an Orca of this user runs: $(pgrep -a -u "$(id -u)" -x orca)"

start_virtual_display
start_window_manager
orca --debug-file="$orca_log" >"$scratch_dir/orca-output.txt" 2>&1 &
orca_pid=$!

# The lines Orca has said so far.
spoken() {
    grep -a -o "SPEECH OUTPUT: '.*" "$orca_log" 2>/dev/null || true
}
heard_lines=0
# How long a step may take to be heard: under the sanitizers, with full stacks taken on every
# allocation, each of the screen reader's questions to the program is slow, and a loaded machine
# makes it slower still.
hearing_wait_seconds=60
# Fails with what lies behind a silence: whether Orca saw the program join the bus, Orca's last
# events, and the program's last messages, so that a failure shows whether the program said
# nothing or Orca kept silent. Usage: fail_hearing WHAT
fail_hearing() {
    local events
    if grep -a -q -E 'children-changed:add for .*\[application \| Quenlor\]\)' "$orca_log" \
        2>/dev/null; then
        echo "Orca saw the program join the accessibility bus." >&2
    else
        echo "Orca never saw the program join the accessibility bus." >&2
    fi
    echo "Orca's last events:" >&2
    events=$(grep -a -E "EVENT MANAGER: [a-z:-]+ for " "$orca_log" 2>/dev/null | tail -n 12 |
        cut -c1-160)
    printf '%s\n' "${events:-  (none)}" | sed 's/^/  /' >&2
    if [ -n "${program_log:-}" ]; then
        echo "The program's last errors and bridge messages:" >&2
        tail -n 15 "$program_log" | cut -c1-200 | sed 's/^/  /' >&2
    fi
    fail "$@"
}
# Succeeds once Orca has said TEXT since the last key; ends the test if Orca has ended.
heard_since_last_key() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -n5 "$scratch_dir/orca-output.txt")"
    spoken | tail -n +$((heard_lines + 1)) | grep -q -F -- "$1"
}
# Waits at most hearing_wait_seconds for Orca to say TEXT (a part of one utterance) after what it
# said before the last key; fails with what it said instead. Usage: expect_heard TEXT WHAT
expect_heard() {
    local text=$1 what=$2
    if poll_until "$hearing_wait_seconds" heard_since_last_key "$text"; then
        echo "heard $what: $(spoken | tail -n +$((heard_lines + 1)) | grep -F -- "$text" |
            head -n1 | cut -c16-)"
        return 0
    fi
    echo "Orca said instead:" >&2
    spoken | tail -n +$((heard_lines + 1)) | cut -c16- | sed 's/^/  /' >&2
    fail_hearing "not heard: $what ($text)"
}
# The utterances since the last key, without Orca's quotes, its closing full stop and what it says
# of a notification before its text, each on a line of its own.
utterances() {
    spoken | tail -n +$((heard_lines + 1)) |
        sed -E "s/^SPEECH OUTPUT: '//; s/' ?\[?\{.*\$//; s/\.\$//"
}
announced_since_last_key() { utterances | grep -q -x -F -e "$1" -e "уведомление $1"; }
# Waits at most hearing_wait_seconds for an utterance that ends with TEXT, the whole announcement,
# after the last key: a result with a digit more or less fails. Usage: expect_announced TEXT WHAT
expect_announced() {
    local text=${1%.} what=$2
    if poll_until "$hearing_wait_seconds" announced_since_last_key "$text"; then
        echo "announced $what: $text"
        return 0
    fi
    echo "Orca said instead:" >&2
    utterances | sed 's/^/  /' >&2
    fail_hearing "not announced: $what ($text)"
}
said_since_last_key() { [ -n "$(utterances | head -n1)" ]; }
# Orca's flat review from the focus, line by line (the keypad's 8, then 9: Orca's keys for the
# current and the next line, given as the keys of a keypad without Num Lock) down to the first
# line that begins with CAPTION, which must read CAPTION VALUE, the caption once, then whatever
# lies further on that line; then that line's second word (the keypad's 5, then 6), which must be
# VALUE alone, as the result gives it as text. Usage: expect_reviewed CAPTION VALUE WHAT
expect_reviewed() {
    local caption=$1 value=$2 what=$3 line
    press KP_Up
    for _ in $(seq 20); do
        poll_until "$hearing_wait_seconds" said_since_last_key ||
            fail_hearing "reviewed $what: Orca read no line"
        line=$(utterances | head -n1)
        case $line in
        "$caption "*) break ;;
        esac
        press KP_Page_Up
    done
    case $line in
    "$caption $value" | "$caption $value "*) echo "reviewed $what: $line" ;;
    *) fail_hearing "reviewed $what: \"$line\", not \"$caption $value\" and what lies beyond" ;;
    esac
    press KP_Begin KP_Right
    expect_announced "$value" "$what, its value as a word of the review"
}
# Presses keys, one after the other, after marking what was said so far.
press() {
    heard_lines=$(spoken | wc -l)
    xdotool key --delay 80 "$@"
}
type_text() {
    heard_lines=$(spoken | wc -l)
    xdotool type --delay 80 "$1"
}

expect_heard "" "Orca start"
# The program's errors, with what Qt's bridge to the bus logs, are kept for a failure's report.
program_log=$scratch_dir/program-errors.txt
QT_LOGGING_RULES="qt.accessibility.atspi.debug=true" program_errors=$program_log \
    start_program_and_wait
xdotool windowactivate --sync "$form1" 2>/dev/null || true
expect_heard "Длина" "Text1 with the focus"

# A value, then Tab to the length list and Down: the entry under the focus frame is picked, with
# no change of the focus, so only the announcement names it.
type_text "2,5"
press Tab
expect_heard "Список с" "the length list"
press Down
expect_announced "Метр. Метров 2,5; Дюймов 98,425195; Калибр 9842,5195; Аршин 3,515185; Косых саженей 1,0080645; Ярдов 2,734033225; Миль морских 0,0013491635; Кабельтов 0,0113895; Ри морских 0,0013491635" \
    "the first Down's pick"
# The results again, by the screen reader's own review: the caption and its value once.
expect_reviewed "Метров" "2,5" "the metres after the first pick"
expect_reviewed "Аршин" "3,515185" "the arshins after the first pick"
press Down
expect_announced "Дюйм. Метров 0,0635; Дюймов 2,5; Калибр 250; Аршин 0,089285; Косых саженей 0,0256025; Ярдов 0,06944425; Миль морских 3,426875335E-05; Кабельтов 0,0002892925; Ри морских 3,426875335E-05" \
    "the second Down's pick"

# Retyped in the text box and Enter: the new results, not the old ones.
press shift+Tab ctrl+a
type_text "3"
press Return
expect_announced "Дюйм. Метров 0,0762; Дюймов 3; Калибр 300; Аршин 0,107142; Косых саженей 0,030723; Ярдов 0,0833331; Миль морских 4,112250402E-05; Кабельтов 0,000347151; Ри морских 4,112250402E-05" \
    "Enter in the text box after retyping"
expect_reviewed "Метров" "0,0762" "the metres after the recompute"
press Tab
expect_heard "Список с" "the length list again"
press ctrl+c
expect_announced "Результаты скопированы" "Ctrl+C on the list"

# The angle strip: Tab through the mass, speed and temperature panels to its text box.
# Orca names a text box reached by Tab only at times: Qt reports the selection of its text before
# its focus, and Orca then takes the focus as known. The lists are named every time.
# Orca 43 counts a list's entries, Orca 48 those in view: only the role is compared.
for panel in Масса Скорость Температура; do
    press Tab Tab
    expect_heard "Список с" "the list of $panel"
done
press Tab
type_text "30"
expect_heard "0" "the typed angle"
press Tab
expect_heard "Список с" "the angle function's list"
press Down
expect_announced "Sin. Результат: 0,500000000000001" "the sine of 30 degrees"

# The constants sheet, by the menu, read line by line by Orca's flat review (the keypad's 8: the
# line at the focus, 9: the next one, given as the keys of a keypad without Num Lock), then its
# help, opened by its one button.
choose_menu_item "$form1" 1
form2=$(wait_for_window "$form2_title")
expect_heard "Помощь" "the constants sheet's help button"
press KP_Up
expect_heard "Основные физические константы" "the constants sheet's heading line"
press KP_Page_Up
expect_heard "Скорость света в вакууме       c = 2.99792458*10^8 м/с" "its next line"
press Return
form3=$(wait_for_window "$form3_title")
expect_heard "Помощь рамка" "the help window"
press KP_Up KP_Page_Up
expect_heard "* - знак умножения" "the help's first line of notation"
# The about window, by the sheet's menu: its first line.
choose_menu_item "$form2" 3
form5=$(wait_for_window "$form5_title")
expect_heard "$form5_title рамка" "the about window"
press KP_Home KP_Up
expect_heard "Quenlor 1.04" "the about window's first line"

# The self-check: Form2's menu, then "Начать тест", which has the focus.
choose_menu_item "$form2" 2
form4=$(wait_for_window "$form4_title")
# Orca names the window; the button with the focus only at times, when it takes the focus
# before the window is reported active.
expect_heard "$form4_title рамка" "the self-check window"
prompts=(
    "На плоском столе лежит шар массой 2кг. Найдите силу реакции опоры."
    "Найдите кинетическую энергию стрелы массой 0.15кг, летящей со скоростью 80м/с"
    "Расстояние между обкладками плоского конденсатора уменьшили в 2 раза, а их площадь увеличили в 2 раза. Емкость выросла в ... раз."
    "Газ изотермически расширился в 2 раза. Во сколько раз уменьшилось давление?"
    "Найдите потенциальную энергию бетонного блока массой 8кг, подвешенного на высоте 30 метров."
    "Мячик выстрелили вверх со скоростью 40 м/с. Он остановится через ... секунд."
    "Температура воды - 56 градус Цельсия. Запишите эту температуру в Кельвинах."
    "Температура холодильника 400К. Температура нагревателя 1000К. КПД в %?"
    "В сосуд с ртутью(13600кг/куб.м) погружен урановый лом объемом 2куб.м. Найдите силу Архимеда."
    "На пружине подвешен груз. Коэффициент жестокости пружины = 4. Пружина деформировалась на 1 м. Найдите массу груза."
    "Сила тока в участке цепи - 2А. Напряжение 220В. Найдите мощность."
    "Оптическая сила линзы - 8 дптр. Найдите фокусное расстояние в метрах."
)
press Return
for i in "${!prompts[@]}"; do
    expect_announced "${prompts[$i]}" "question $((i + 1))"
    if [ "$i" -eq 0 ]; then
        # The first answered right, by typing over the prefilled text; it is echoed.
        press ctrl+a
        type_text "20"
        expect_heard "0" "the typed answer"
    fi
    press Return
done
expect_heard "Вы допустили  11 ошибок" "the message with the score"
press Return
echo "Orca heard every step"
