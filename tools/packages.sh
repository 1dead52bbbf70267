# shellcheck shell=bash
# install_packages play|check: installs what that command needs and the machine lacks.
source "${BASH_SOURCE[0]%/*}/progress.sh"

install_packages() {
    local - last='$' wanted missing=() package root=() log=build/packages.log install advice=''
    [ "$1" = play ] && last='/^# To check/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep '^[a-z]')

    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && command -v javac >/dev/null && return
        echo "cloverpatch: there is no apt-get here; install your system's equivalents of these Debian packages:" \
            $wanted >&2
        exit 1
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    if [ "$(id -u)" -ne 0 ]; then
        install="apt-get install --no-install-recommends ${missing[*]}"
        # Asks for the password, once: the two commands below run on the ticket that this leaves.
        if ! command -v sudo >/dev/null; then
            advice="to install them, run as root: su -c 'apt-get update && $install'"
        elif ! sudo -v; then
            advice="an administrator can install them with: sudo $install"
        fi
        if [ -n "$advice" ]; then
            echo "cloverpatch: these Debian packages are missing: ${missing[*]}" >&2
            echo "cloverpatch: $advice" >&2
            exit 1
        fi
        root=(sudo)
    fi
    echo "cloverpatch: installing ${missing[*]}"
    mkdir -p build
    : >"$log"
    set -o pipefail
    if ! { apt_get update -qq | show_progress "reading the package lists" &&
        apt_get install -y -qq --no-install-recommends "${missing[@]}" | show_progress; }; then
        cat "$log" >&2
        echo "cloverpatch: the packages could not be installed; the package manager's output above is also in $log" >&2
        exit 1
    fi
    echo "cloverpatch: installed them"
}

# apt_get ARGUMENT...: runs apt-get as install_packages's root, with its output in the log and its status lines on
# standard output. (sudo passes on no other descriptor.)
apt_get() {
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c 'exec apt-get -o APT::Status-Fd=3 "$@" 3>&1 >&2' sh "$@" \
        2>>"$log"
}
