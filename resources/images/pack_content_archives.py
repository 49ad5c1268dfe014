#!/usr/bin/env python3
"""Packs the rendered content pictures into the numbered image archives.

    pack_content_archives.py <output folder> <archive count> <picture>...

Each picture file is named after its entry plus ".png" (as the build renders
"product-3762.png.svg" to "product-3762.png.png"). The pictures, sorted by
entry name, are shared out evenly over zip_img1.zip ... zip_imgN.zip; entries
are stored uncompressed with a fixed time stamp, so the archives only change
when a picture does.
"""

import math
import os
import sys
import zipfile


def main():
    out_folder, count = sys.argv[1], int(sys.argv[2])
    pictures = sorted(sys.argv[3:], key=os.path.basename)
    per_archive = max(1, math.ceil(len(pictures) / count))
    os.makedirs(out_folder, exist_ok=True)
    for number in range(1, count + 1):
        chunk = pictures[(number - 1) * per_archive:number * per_archive]
        with zipfile.ZipFile(os.path.join(out_folder, "zip_img%d.zip" % number), "w", zipfile.ZIP_STORED) as archive:
            for picture in chunk:
                entry = zipfile.ZipInfo(os.path.basename(picture)[:-len(".png")], date_time=(2025, 9, 1, 0, 0, 0))
                entry.compress_type = zipfile.ZIP_STORED
                with open(picture, "rb") as source:
                    archive.writestr(entry, source.read())


if __name__ == "__main__":
    main()
