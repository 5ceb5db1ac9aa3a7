#!/usr/bin/env bash
# Installs the desktop entry, the document types and the icon for the current user, so that
# ".qv3", ".qv2" and ".qvt" files open with the given Velmaro executable, and says on standard
# error what it could not register for want of a helper (scripts/packages.txt lists their
# packages). An installation that is already as this one would make it, with nothing left
# unregistered, is left alone, so that running the script again costs next to nothing.
# Usage: scripts/install-desktop.sh EXECUTABLE
set -euo pipefail
script="$(realpath "${BASH_SOURCE[0]}")"
root="$(cd "$(dirname "$script")/.." && pwd)"
exe="$(realpath "${1:?usage: install-desktop.sh EXECUTABLE}")"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
types=(application/x-velmaro-document application/x-velmaro-document-v2 application/x-velmaro-template)

mime_source="$root/res/desktop/velmaro-mime.xml"
icon_source="$root/res/icons/velmaro.svg"
mime_file="$data/mime/packages/velmaro.xml"
app_icon="$data/icons/hicolor/scalable/apps/velmaro.svg"
type_icon="$data/icons/hicolor/scalable/mimetypes/application-x-velmaro-document.svg"
entry="$data/applications/velmaro.desktop"
link="$data/velmaro/velmaro"
# Written once everything is registered: the script's digest, so that a changed script installs
# again.
stamp="$data/velmaro/registered"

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
linked=false
exec_path="$exe"
if unsafe_for_openers "$exe"; then
    linked=true
    exec_path="$link"
fi
if unsafe_for_openers "$exec_path"; then
    exec_path="\"$(printf '%s' "$exec_path" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')\""
fi
entry_text="$(sed -e "s|@EXEC@|$(printf '%s' "$exec_path" | sed -e 's/[|&\\]/\\&/g')|" \
                  "$root/res/desktop/velmaro.desktop.in")"
fingerprint="$(sha256sum < "$script")"

installed_as_now() {
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$fingerprint" ] \
        && [ -f "$entry" ] && [ "$(cat "$entry")" = "$entry_text" ] \
        && cmp -s "$mime_source" "$mime_file" && cmp -s "$icon_source" "$app_icon" \
        && cmp -s "$icon_source" "$type_icon" \
        && { ! "$linked" || [ "$(readlink "$link")" = "$exe" ]; }
}
if installed_as_now; then exit 0; fi

unregistered=false
tell() {
    echo "install-desktop.sh: $*" >&2
    unregistered=true
}

install -d "$data/applications" "$data/mime/packages" "$data/icons/hicolor/scalable/apps" \
           "$data/icons/hicolor/scalable/mimetypes" "$data/velmaro"
install -m 644 "$mime_source" "$mime_file"
install -m 644 "$icon_source" "$app_icon"
install -m 644 "$icon_source" "$type_icon"
if "$linked"; then ln -sfn "$exe" "$link"; fi
printf '%s\n' "$entry_text" > "$entry"
chmod 644 "$entry"

if ! command -v update-mime-database > /dev/null; then
    tell "the document types .qv3, .qv2 and .qvt are not registered: update-mime-database is missing (package shared-mime-info)"
elif ! output="$(update-mime-database "$data/mime" 2>&1)"; then
    tell "the document types .qv3, .qv2 and .qvt are not registered: update-mime-database failed: $output"
fi
if ! command -v update-desktop-database > /dev/null; then
    tell "Velmaro is not added to the lists of programs by document type: update-desktop-database is missing (package desktop-file-utils)"
elif ! output="$(update-desktop-database "$data/applications" 2>&1)"; then
    tell "Velmaro is not added to the lists of programs by document type: update-desktop-database failed: $output"
fi
# Velmaro becomes the application of its document types only where no other is chosen: a choice of
# the user's stays, however often the entry is installed again. The answer of xdg-mime names
# Velmaro also where it merely finds the entry's own types, so that answer is written down as the
# choice, which gio open needs.
if command -v xdg-mime > /dev/null; then
    for type in "${types[@]}"; do
        chosen="$(xdg-mime query default "$type" 2> /dev/null || true)"
        if [ -z "$chosen" ] || [ "$chosen" = velmaro.desktop ]; then
            xdg-mime default velmaro.desktop "$type" > /dev/null 2>&1 \
                || tell "Velmaro could not be made the application of $type: xdg-mime failed"
        fi
    done
else
    tell "Velmaro is not made the application of .qv3, .qv2 and .qvt files for xdg-open and gio open: xdg-mime is missing (package xdg-utils)"
fi
# Without a desktop, xdg-open learns a file's type from mimetype, else from its content, which
# tells a document only as a gzip stream.
if ! mimetype --version > /dev/null 2>&1; then
    tell "xdg-open without a desktop takes the documents for gzip files: mimetype is missing (package libfile-mimeinfo-perl)"
fi

if "$unregistered"; then
    rm -f "$stamp"
else
    printf '%s\n' "$fingerprint" > "$stamp"
fi
