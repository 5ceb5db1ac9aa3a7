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

# The Exec key quotes the path so that folders with blanks work.
quoted="\"$(printf '%s' "$exe" | sed -e 's/[\\"`$]/\\\\&/g')\""
sed -e "s|@EXEC@|$(printf '%s' "$quoted" | sed -e 's/[|&\\]/\\&/g')|" \
    "$root/res/desktop/velmaro.desktop.in" > "$data/applications/velmaro.desktop"
chmod 644 "$data/applications/velmaro.desktop"

if command -v update-mime-database > /dev/null; then update-mime-database "$data/mime" > /dev/null 2>&1 || true; fi
if command -v update-desktop-database > /dev/null; then update-desktop-database "$data/applications" > /dev/null 2>&1 || true; fi
if command -v xdg-mime > /dev/null; then
    xdg-mime default velmaro.desktop application/x-velmaro-document application/x-velmaro-document-v2 \
        application/x-velmaro-template > /dev/null 2>&1 || true
fi
