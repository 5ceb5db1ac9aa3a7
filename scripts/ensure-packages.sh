#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, asking the package
# database once for all of them.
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
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
