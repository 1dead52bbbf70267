# shellcheck shell=bash
# install_packages play|check: installs what that command needs and the machine lacks.
install_packages() {
    local last='$' wanted missing=() package root=()
    [ "$1" = play ] && last='/^# To check/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep '^[a-z]')

    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && command -v javac >/dev/null && return
        echo "Please install your system's equivalents of these Debian packages:" $wanted >&2
        exit 1
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
