#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, asking the package
# database once for all of them. Installing takes root's rights: before it tries, the script names
# the missing packages and how they are installed (as root, else with sudo); where neither serves,
# it names the command for root to run and ends with status 1.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' "$here/packages.txt")
declare -A installed=()
while read -r package status; do
    if [ "$status" = "install ok installed" ]; then installed["$package"]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2> /dev/null || true)
missing=()
for p in "${wanted[@]}"; do
    if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Velmaro needs Debian packages that are not installed: ${missing[*]}"
# The one command that installs them, as root.
install_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
give_up() {
    printf '%s\n' "$1" "Install them as root (log in as root, or type \"su -\" first) with:" \
                  "    $install_command" "and run the script again." >&2
    exit 1
}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo > /dev/null \
        || give_up "Installing them takes root's rights: this user is not root, and sudo is not installed."
    sudo_cmd=(sudo)
    echo "Installing them with sudo, which may ask for your password:"
    echo "    sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}"
else
    echo "Installing them: $install_command"
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q || give_up "Updating the package lists failed."
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" \
    || give_up "Installing the packages failed."
