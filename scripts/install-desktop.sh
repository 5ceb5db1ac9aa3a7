#!/usr/bin/env bash
# Installs the desktop entry, the document types and the icon for the current user, so that
# ".qv3", ".qv2" and ".qvt" files open with the given Velmaro executable.
# Usage: scripts/install-desktop.sh EXECUTABLE
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="$(realpath "${1:?usage: install-desktop.sh EXECUTABLE}")"
data="${XDG_DATA_HOME:-$HOME/.local/share}"

install -d "$data/applications" "$data/mime/packages" "$data/icons/hicolor/scalable/apps" \
           "$data/icons/hicolor/scalable/mimetypes"
install -m 644 "$root/res/desktop/velmaro-mime.xml" "$data/mime/packages/velmaro.xml"
install -m 644 "$root/res/icons/velmaro.svg" "$data/icons/hicolor/scalable/apps/velmaro.svg"
install -m 644 "$root/res/icons/velmaro.svg" \
        "$data/icons/hicolor/scalable/mimetypes/application-x-velmaro-document.svg"

# The Exec key names the program as it is: the generic xdg-open of a window manager without a
# desktop takes the line's first word for the program and neither unquotes it nor reads "%%" back
# as '%'. A path that holds a character the desktop entry format reserves (a blank, a quote, ...)
# or a '%' is reached through a link in the user's data folder instead; only where that too would
# need it is the path quoted (for the desktops and gio open), with '"', '`', '$' and '\' escaped
# inside the quotes and every backslash doubled in the value, and '%' written "%%".
unsafe_for_openers() {
    case "$1" in
        *[[:space:]\"\'\\\>\<\~\|\&\;\$\*\?\#\(\)\`%]*) return 0 ;;
        *) return 1 ;;
    esac
}
exec_path="$exe"
if unsafe_for_openers "$exe"; then
    install -d "$data/velmaro"
    ln -sfn "$exe" "$data/velmaro/velmaro"
    exec_path="$data/velmaro/velmaro"
fi
if unsafe_for_openers "$exec_path"; then
    exec_path="\"$(printf '%s' "$exec_path" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')\""
fi
sed -e "s|@EXEC@|$(printf '%s' "$exec_path" | sed -e 's/[|&\\]/\\&/g')|" \
    "$root/res/desktop/velmaro.desktop.in" > "$data/applications/velmaro.desktop"
chmod 644 "$data/applications/velmaro.desktop"

if command -v update-mime-database > /dev/null; then update-mime-database "$data/mime" > /dev/null 2>&1 || true; fi
if command -v update-desktop-database > /dev/null; then update-desktop-database "$data/applications" > /dev/null 2>&1 || true; fi
# Velmaro becomes the application of its document types only where the user has none: a choice of
# the user's stays, however often the entry is installed again.
if command -v xdg-mime > /dev/null; then
    for type in application/x-velmaro-document application/x-velmaro-document-v2 application/x-velmaro-template; do
        if [ -z "$(xdg-mime query default "$type" 2> /dev/null)" ]; then
            xdg-mime default velmaro.desktop "$type" > /dev/null 2>&1 || true
        fi
    done
fi
