# shellcheck shell=bash
# A long step shows that it is moving on one line that updates, where standard output is a terminal; in a log, it
# adds nothing.

# show_progress [DOWNLOADING]: reads status lines, the package manager's (dlstatus:N:PERCENT:… while it downloads,
# named DOWNLOADING; pmstatus:PACKAGE:PERCENT:… while it sets them up) or a build's ([DONE/ALL] …), and skips others.
show_progress() {
    local line percent steps shown='' text
    [ -t 1 ] || { cat >/dev/null && return; }
    while IFS= read -r line; do
        IFS=: read -r _ _ percent _ <<<"$line"
        percent=${percent%%.*}%
        case $line in
            dlstatus:[0-9]*:[0-9]*) text="${1:-downloading}, $percent" ;;
            pmstatus:*:[0-9]*) text="setting up, $percent" ;;
            \[[1-9]*/*\]\ *)
                steps=${line%%]*}
                steps=${steps#[}
                text="built ${steps%/*} of ${steps#*/} steps"
                ;;
            *) continue ;;
        esac
        [ "$text" = "$shown" ] || printf '\r\033[Kcloverpatch: %s' "$text"
        shown=$text
    done
    [ -z "$shown" ] || printf '\r\033[K'
}

# logged LOG COMMAND...: runs the command with all that it prints in LOG, and its progress on a terminal.
logged() {
    local -
    set -o pipefail
    "${@:2}" 2>&1 | tee "$1" | show_progress
}
