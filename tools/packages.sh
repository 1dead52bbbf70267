# shellcheck shell=bash
# install_packages play|check: installs what that command needs and the machine lacks.
install_packages() {
    local last='$' wanted missing=() package root=() log=build/packages.log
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
        # Asks for the password, once: the two commands below run on the ticket that this leaves.
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "cloverpatch: these Debian packages are missing: ${missing[*]}" >&2
            echo "cloverpatch: an administrator can install them with:" \
                "sudo apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        root=(sudo)
    fi
    echo "cloverpatch: installing ${missing[*]}"
    mkdir -p build
    if ! { "${root[@]}" apt-get update -qq && "${root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "cloverpatch: the packages could not be installed; the package manager's output above is also in $log" >&2
        exit 1
    fi
    echo "cloverpatch: installed them"
}
