#!/usr/bin/env bash
# The results as a screen reader finds them on the accessibility bus, read there as a screen
# reader reads them (AT-SPI through pyatspi), from the real program under openbox in ru_RU: each
# result of the length panel is its value, named and offered as text, labelled by its caption,
# which labels it in turn; no object of the window says a caption with a value, so a review of
# the window meets each caption once; the text's extents lie in the label. After the next pick,
# by real keys, the text is the new value.
# Usage: accessible_results_bus_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

# A session bus of the test's own, and a runtime folder of its own for the accessibility bus's
# socket, which would otherwise be the same for every test that starts one at the same time.
if [ -z "${QUENLOR_ACCESSIBILITY_SESSION:-}" ]; then
    runtime=$(mktemp -d)
    status=0
    QUENLOR_ACCESSIBILITY_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" ||
        status=$?
    rm -rf "$runtime"
    exit "$status"
fi

start_smoke_test
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

# Checks the length panel's results on the bus against CAPTION=VALUE lines on stdin.
cat >"$scratch_dir/results.py" <<'PYTHON'
import sys
import time
import pyatspi

expected = [line.rstrip("\n").split("=", 1) for line in sys.stdin if line.strip()]
captions = {caption for caption, _ in expected}
failures = []


def showing(node):
    if node is None:
        return
    if node.getState().contains(pyatspi.STATE_SHOWING):
        yield node
    for index in range(node.childCount):
        yield from showing(node.getChildAtIndex(index))


def related(node, relation):
    return [target.name for r in node.getRelationSet() if r.getRelationType() == relation
            for target in (r.getTarget(i) for i in range(r.getNTargets()))]


def window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for frame in application:
            if frame is not None and frame.name == "Перевод единиц измерения":
                return frame
    return None


def check():
    failures.clear()
    frame = window()
    if frame is None:
        failures.append("no Form1 on the bus")
        return
    objects = list(showing(frame))
    for caption in captions:
        saying = [o.name for o in objects if caption in o.name and o.name != caption]
        if saying:
            failures.append(f"the caption {caption!r} said again in {saying}")
    for caption, value in expected:
        labels = [o for o in objects if o.name == caption and o.getRole() == pyatspi.ROLE_LABEL]
        if len(labels) != 1:
            failures.append(f"{len(labels)} labels {caption!r}")
            continue
        results = [o for o in objects if related(o, pyatspi.RELATION_LABELLED_BY) == [caption]]
        if len(results) != 1:
            failures.append(f"{len(results)} objects labelled by {caption!r}")
            continue
        result = results[0]
        if related(labels[0], pyatspi.RELATION_LABEL_FOR) != [result.name]:
            failures.append(f"{caption!r} labels {related(labels[0], pyatspi.RELATION_LABEL_FOR)}")
        if result.name != value:
            failures.append(f"{caption}: named {result.name!r}, not {value!r}")
        try:
            text = result.queryText()
        except NotImplementedError:
            failures.append(f"{caption}: no text")
            continue
        if text.getText(0, -1) != value or text.characterCount != len(value):
            failures.append(f"{caption}: text {text.getText(0, -1)!r}, not {value!r}")
            continue
        box = result.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y, w, h = text.getRangeExtents(0, len(value), pyatspi.DESKTOP_COORDS)
        if w <= 0 or h <= 0 or x < box.x or y < box.y or x + w > box.x + box.width \
                or y + h > box.y + box.height:
            failures.append(f"{caption}: text at {(x, y, w, h)}, outside the label {box}")


# The program's bridge answers once the window is up; the results once the pick is made.
for _ in range(100):
    check()
    if not failures:
        break
    time.sleep(0.2)
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
PYTHON

# The results must be so within 20 s. Usage: expect_results WHAT, the lines on stdin.
expect_results() {
    if ! /usr/bin/python3 "$scratch_dir/results.py" >"$scratch_dir/failures.txt"; then
        sed 's/^/  /' "$scratch_dir/failures.txt" >&2
        fail "the results on the bus after $1"
    fi
    echo "on the bus after $1: each result its value as text, labelled by its caption"
}

start_program_and_wait
xdotool windowactivate --sync "$form1"
wait_for_focus "$form1"
xdotool type --delay 60 "2,5"
press Tab Down
expect_results "the first Down (Метр)" <<'VALUES'
Метров=2,5
Дюймов=98,425195
Калибр=9842,5195
Аршин=3,515185
Косых саженей=1,0080645
Ярдов=2,734033225
Миль морских=0,0013491635
Кабельтов=0,0113895
Ри морских=0,0013491635
VALUES
press Down
expect_results "the next Down (Дюйм)" <<'VALUES'
Метров=0,0635
Дюймов=2,5
Калибр=250
Аршин=0,089285
Косых саженей=0,0256025
Ярдов=0,06944425
Миль морских=3,426875335E-05
Кабельтов=0,0002892925
Ри морских=3,426875335E-05
VALUES
