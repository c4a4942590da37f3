#!/usr/bin/env bash
# Lints the game's QML: runs the build's generated all_qmllint target (qmllint
# over every built QML module) and fails on any warning that the allow-list
# below does not name. Expects a build of the "dev" preset (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Gaps of the Qt 6.4 linter, not faults of ours. Each entry is an extended
# regular expression matched against "<file>: <message> | <source line>".
ALLOWED=(
    # Image.sourceSize is a QSize; the 6.4 linter has no type for QSize, so it
    # cannot resolve the grouped property nor its width and height.
    ": ('sourceSize' is used but it is not resolved|unknown grouped property scope sourceSize\.|Binding assigned to \"(width|height)\", but no property \"(width|height)\" exists in the current element\.) \| sourceSize\.(width|height): "
    # Qt::FocusPolicy is missing from the 6.4 linter's builtin types, so
    # focusPolicy has no type and Qt.NoFocus is unknown to it.
    ": (No type found for property \"focusPolicy\"\..*|Property \"NoFocus\" not found on type \"Qt\") \| focusPolicy: Qt\.NoFocus$"
    # Qt::InputMethodHints is missing from the same builtin types.
    ": (No type found for property \"inputMethodHints\"\..*|Property \"ImhNoPredictiveText\" not found on type \"Qt\") \| inputMethodHints: Qt\.ImhNoPredictiveText$"
)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# qmllint exits non-zero on a warning; keep going so every module is linted.
cmake --build --preset dev --target all_qmllint --parallel "${VELMO_JOBS:-$(nproc)}" -- -k 0 >"$log" 2>&1 || true

modules=$(grep -cE '^\[[0-9]+/[0-9]+\] .*/qmllint ' "$log" || true)
if [ "$modules" -eq 0 ]; then
    echo "lint: qmllint did not run:" >&2
    cat "$log" >&2
    exit 1
fi

# Each warning line is followed by the source line it points at.
warnings=$(awk -v root="$PWD/" '
    /^(Warning|Error|Critical): / {
        if (pending != "") print pending " | "
        line = $0
        sub(/^(Warning|Error|Critical): /, "", line)
        if (index(line, root) == 1) line = substr(line, length(root) + 1)
        sub(/:[0-9]+:[0-9]+: /, ": ", line)
        pending = line
        next
    }
    pending != "" {
        src = $0
        sub(/^[ \t]+/, "", src)
        print pending " | " src
        pending = ""
    }
    END { if (pending != "") print pending " | " }
' "$log")

total=0
new=()
while IFS= read -r w; do
    [ -z "$w" ] && continue
    total=$((total + 1))
    known=0
    for pattern in "${ALLOWED[@]}"; do
        if [[ "$w" =~ $pattern ]]; then
            known=1
            break
        fi
    done
    [ "$known" -eq 0 ] && new+=("$w")
done <<<"$warnings"

echo "lint: $modules QML modules, $total warnings, $((total - ${#new[@]})) of them known gaps of the 6.4 linter"
if [ "${#new[@]}" -gt 0 ]; then
    echo "lint: ${#new[@]} warnings to fix:" >&2
    printf '  %s\n' "${new[@]}" >&2
    exit 1
fi
