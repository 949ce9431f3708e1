"""What an export draws lies on its page: a circle of kerbed curves with a
text under it, exported at 1:1, read by independent readers. The SVG (either
style) drawn on a canvas 100 mm larger all round shows no ink beyond its page
and ink within its border of every edge; the DXF's entities lie inside the
extents its header gives, which are the layout's size; and a layout the
suggest command writes exports at the size suggest reported."""
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import bbox

from export_common import check, run_export

tool, data_dir, design, out = sys.argv[1:5]
BORDER_MM = 20.0
# Ink within the border of each edge and a little more: a text's box reaches
# below its letters by the font's descent.
NEAR_MM = BORDER_MM + 15
AROUND_MM = 100


def gray_pixels(svg_text, folder):
    """The SVG at a millimetre to the pixel as (width, height, bytes), via PDF."""
    svg, pdf = os.path.join(folder, "wide.svg"), os.path.join(folder, "wide.pdf")
    open(svg, "w", encoding="utf-8").write(svg_text)
    subprocess.run(["rsvg-convert", "-f", "pdf", "--dpi-x", "25.4", "--dpi-y", "25.4", svg,
                    "-o", pdf], check=True)
    data = subprocess.run(["pdftoppm", "-gray", "-r", "25.4", pdf], capture_output=True,
                          check=True).stdout
    _, width, height, _, pixels = data.split(maxsplit=4)
    return int(width), int(height), pixels


def ink_outside_and_near_edges(svg_text, folder):
    head = re.search(r'<svg width="([\d.]+)mm" height="([\d.]+)mm"\s+viewBox="0 0 ([\d.]+) ([\d.]+)"',
                     svg_text)
    page_w, page_h = float(head.group(1)), float(head.group(2))
    wide = svg_text.replace(head.group(0),
                            f'<svg width="{page_w + 2 * AROUND_MM}mm" '
                            f'height="{page_h + 2 * AROUND_MM}mm" viewBox="{-AROUND_MM} '
                            f'{-AROUND_MM} {page_w + 2 * AROUND_MM} {page_h + 2 * AROUND_MM}"', 1)
    width, height, pixels = gray_pixels(wide, folder)
    left, top = AROUND_MM, AROUND_MM
    right, bottom = AROUND_MM + int(page_w), AROUND_MM + int(page_h)
    outside, edges = 0, {"left": 0, "top": 0, "right": 0, "bottom": 0}
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        for x in range(width):
            if row[x] >= 250:  # the template's kerbs are a fifth of a millimetre
                continue
            if x < left - 1 or x > right + 1 or y < top - 1 or y > bottom + 1:
                outside += 1
                continue
            edges["left"] += x < left + NEAR_MM
            edges["right"] += x > right - NEAR_MM
            edges["top"] += y < top + NEAR_MM
            edges["bottom"] += y > bottom - NEAR_MM
    return outside, edges


with tempfile.TemporaryDirectory() as folder:
    for style in ("screen", "template"):
        svg = f"{out}.{style}.svg"
        run_export(tool, data_dir, design, svg, "--style", style)
        outside, edges = ink_outside_and_near_edges(open(svg, encoding="utf-8").read(), folder)
        check(outside == 0, f"{style}: {outside} inked pixels beyond the page")
        check(all(edges.values()), f"{style}: the page is larger than what is drawn: {edges}")

width, height, _ = run_export(tool, data_dir, design, out + ".dxf")
doc = ezdxf.readfile(out + ".dxf")
low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
check(low is not None and high is not None, "the DXF has no extents")
check(abs(high[0] - low[0] - width) < 0.2 and abs(high[1] - low[1] - height) < 0.2,
      f"DXF extents {low} .. {high} are not the layout's {width} x {height} mm")
drawn = bbox.extents(doc.modelspace(), fast=True)
SLACK = 1.0  # mm: the reader estimates a text's box from its own font
check(drawn.extmin.x >= low[0] - SLACK and drawn.extmin.y >= low[1] - SLACK and
      drawn.extmax.x <= high[0] + SLACK and drawn.extmax.y <= high[1] + SLACK,
      f"DXF entities {drawn.extmin} .. {drawn.extmax} reach beyond its extents {low} .. {high}")

with tempfile.TemporaryDirectory() as folder:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    listing = subprocess.run([tool, "suggest", "--brand", "S132SPORT", "-o", folder, "--dir",
                              data_dir, "--board", "240x120", "--count", "1", "--seed", "3",
                              "--time-limit", "1"], capture_output=True,
                             text=True, env=env, check=True).stdout
    row = re.search(r"^(\S+\.tr3)\s.*?\s(\d+) x (\d+) cm", listing, re.M)
    check(row, f"no layout in: {listing}")
    layout_w, layout_h, _ = run_export(tool, data_dir, os.path.join(folder, row.group(1)),
                                       os.path.join(folder, "layout.svg"))
    check(abs(layout_w / 10 - int(row.group(2))) <= 0.5 and
          abs(layout_h / 10 - int(row.group(3))) <= 0.5,
          f"suggest says {row.group(2)} x {row.group(3)} cm, export {layout_w} x {layout_h} mm")
print("extent ok")
