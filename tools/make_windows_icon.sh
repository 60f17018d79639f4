#!/usr/bin/env bash
# Makes resources/windows/orvane.ico, the desktop program's Windows icon, from
# resources/icons/orvane.svg: every size Explorer and the task bar ask for, in
# one file. librsvg (through gdk-pixbuf) draws the gradients and the clipped
# tile; ImageMagick packs the sizes. Run it again after changing the SVG, and
# commit the icon.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
svg=$root/resources/icons/orvane.svg
out=$root/resources/windows/orvane.ico
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pngs=()
for size in 16 20 24 32 40 48 64 256; do
  gdk-pixbuf-thumbnailer -s "$size" "$svg" "$work/$size.png"
  pngs+=("$work/$size.png")
done
# /usr/bin: some machines put a stand-in convert earlier on the path.
/usr/bin/convert "${pngs[@]}" -define png:exclude-chunks=date,time "$out"
