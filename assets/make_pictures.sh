#!/usr/bin/env bash
# Draws the program's icon and the sponsor window's three pictures with ImageMagick and
# writes them next to this script. The results are committed; run this again only to
# change the drawings.
#
# The three pictures are stand-ins that say so on their face: the publisher puts the
# real payment codes in their place (same names, 160 x 160 baseline JPEG, 4:4:4) before
# a release.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

# ImageMagick 6 (Debian 12) is "convert"; ImageMagick 7 is "magick".
if command -v magick >/dev/null 2>&1; then
    im=(magick)
else
    im=(convert)
fi

font=Noto-Sans-CJK-SC
font_bold=Noto-Sans-CJK-SC-Bold

# Dates and tool names in the files would make every run differ from the committed ones.
png_out=(-strip -define png:exclude-chunks=date,time)
# Baseline (not progressive), 8-bit, three YCbCr components, no chroma subsampling.
jpeg_out=(-strip -colorspace sRGB -type TrueColor -interlace none -sampling-factor 1x1
    -quality 92 -define jpeg:optimize-coding=true)

# --- icon -----------------------------------------------------------------------------
# One drawing at four times 48 px, brought down to each size. Each size is kept to at most
# 256 colours with a 1-bit transparency mask, so the .ico holds 8-bit palette images and
# the PNGs for the desktop show exactly the same pixels.
master=$(mktemp --suffix=.png)
trap 'rm -f "$master"' EXIT
"${im[@]}" -size 192x192 xc:none \
    -fill '#1E5AA8' -draw 'roundrectangle 8,8 183,183 30,30' \
    -fill '#E8EEF5' -draw 'circle 96,104 96,44' \
    -fill '#9FB4CC' -draw 'circle 96,104 96,74' \
    -fill '#1E5AA8' -draw 'circle 96,104 96,88' \
    -stroke '#1E5AA8' -strokewidth 10 -draw 'line 96,104 142,150' +stroke \
    -fill '#E53935' -draw 'circle 152,40 152,22' \
    "$master"

for size in 48 32 16; do
    "${im[@]}" "$master" -filter Lanczos -resize "${size}x${size}" \
        -channel A -threshold 50% +channel +dither -colors 255 \
        "${png_out[@]}" "PNG32:icons/sorvanta-${size}.png"
done
"${im[@]}" icons/sorvanta-48.png icons/sorvanta-32.png icons/sorvanta-16.png \
    +dither -colors 256 icons/sorvanta.ico

# --- sponsor pictures -------------------------------------------------------------------
# picture <file> <service name> <frame colour>
picture() {
    local file=$1 name=$2 colour=$3
    "${im[@]}" -size 160x160 xc:white \
        -fill none -stroke "$colour" -strokewidth 6 -draw 'rectangle 3,3 156,156' \
        -stroke none -fill "$colour" -draw 'rectangle 6,6 153,44' \
        -fill none -stroke '#9E9E9E' -strokewidth 2 \
        -draw 'stroke-dasharray 6 4 rectangle 30,56 129,121' +stroke \
        -gravity north -font "$font_bold" -pointsize 20 -fill white \
        -annotate +0+10 "$name" \
        -font "$font_bold" -pointsize 24 -fill '#616161' -annotate +0+62 '示意图' \
        -font "$font" -pointsize 11 -fill '#757575' -annotate +0+96 '非真实收款码' \
        -font "$font" -pointsize 11 -fill "$colour" -annotate +0+128 '发布前请替换此图' \
        "${jpeg_out[@]}" "pictures/${file}"
}

picture weixin.jpg '微信支付' '#07A35A'
picture zhifubao.jpg '支付宝' '#1677FF'
picture zhifubaohongbao.jpg '支付宝红包' '#E8412C'
