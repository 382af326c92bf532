#!/bin/sh
# Renders the PNG sizes of the icon from icons/util-ked.svg. The PNGs are committed:
# the build and the package only copy them, so rsvg-convert (Debian package
# librsvg2-bin) is needed only by whoever redraws the icon and runs this again.
set -eu
cd "$(dirname "$0")/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" util-ked.svg --output "util-ked-$size.png"
done
