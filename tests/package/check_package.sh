#!/usr/bin/env bash
# Checks the Debian package and unpacks it into ROOT: the game in /usr/games, the libraries it
# links or loads among its dependencies, and a desktop installation under /usr
# (check_installation.sh).
#
#   check_package.sh DEB ROOT
set -euo pipefail
deb=$1
root=$2
here=$(dirname "$(readlink -f "$0")")

fail() {
    echo "check_package: $*" >&2
    exit 1
}

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2 libopenal1 libbullet libcurl4 libfreetype6 libgles2 fonts-quicksand; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"

dpkg -x "$deb" "$root"
[ -x "$root/usr/games/kerfu-brasken" ] || fail "no /usr/games/kerfu-brasken"
"$here/check_installation.sh" "$root/usr"
echo "check_package: passed"
