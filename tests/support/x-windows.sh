# shellcheck shell=bash
# Finding and answering windows by their titles with xdotool, for the scripts that use the
# programs as a person would. Sourced by them.

# Waits for a window with exactly this title, lets it settle (a toolkit may map a window more
# than once while showing it, Wine may replace one), gives it the keyboard and returns its id.
# Looks again when a window goes while xdotool looks (it then stops with BadWindow) or before
# it takes the keyboard.
window() {
    local id
    for _ in 1 2 3 4 5; do
        timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1 || continue
        sleep 0.5
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || continue
        if [[ -n $id ]] && xdotool windowfocus --sync "$id" 2>/dev/null; then
            echo "$id"
            return
        fi
    done
    echo "no window $1 to type into" >&2
    return 1
}

# Answers the message box of this title with Enter (its OK button is the default) and waits
# until it has gone; a search that stopped on a window going while it looked proves nothing.
answer() {
    local id listed
    id=$(window "$1")
    xdotool key Return
    for _ in $(seq 300); do
        listed=$(xdotool search --onlyvisible --name "^$1\$" 2>&1 || true)
        if [[ $listed != *"X Error"* ]] && ! grep -qx "$id" <<<"$listed"; then
            return
        fi
        sleep 0.1
    done
    echo "the message box $1 stayed" >&2
    return 1
}
