#!/usr/bin/env python3
"""How long a natural rub takes to clean each kind of spot.

    python3 tools/rub_times.py build/release/app/spotless [PASS_FRAMES]

For each kind, a session script brings the tool in, takes it by the middle
of its handle and rubs its working end ±0.8 units across the middle of one
spot, slowing to turn at each end, PASS_FRAMES frames a pass (default 20:
a third of a second), until the spot reads clean (opacity 0 or below, or a
layer at 1). It prints the passes and the seconds of rubbing, from the
moment the tool arrives on the spot. Run it from the repository's root.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/release/app/spotless"
PASS = int(sys.argv[2]) if len(sys.argv) > 2 else 20
MOST_PASSES = 300

# scene, what brings the tool in, tool, its working end, the spot, and whether the spot fades or builds up
KINDS = [
    ("scene1", ["call scene1 ClothIn", "wait 1.3"], "DustCleaner", "DustCleanerCollider", "BedDust2", "fade"),
    ("scene1", ["call scene1 WebBroomIn", "wait 1.3"], "WebCleaner", "WebCleanerCollider", "web9", "fade"),
    ("scene1", ["call scene1 WaterCleanerIn", "wait 1.3"], "WaterCleaner", "WaterCleanerCollider", "water13", "fade"),
    ("scene1", ["call scene1 VaccumeCleanerIn", "wait 1.3"], "VaccumeCleaner", "VaccumeCleanerCollider", "FloorDust16", "fade"),
    ("scene2", ["call scene2 ClothIn", "wait 1.3"], "DustCleaner", "DustCleanerCollider", "BedDust3", "fade"),
    ("scene2", ["call scene2 WebBroomIn", "wait 1.3"], "WebCleaner", "WebCleanerCollider", "web9", "fade"),
    ("scene2", ["call scene2 WaterCleanerIn", "wait 1.3"], "WaterCleaner", "WaterCleanerCollider", "water11", "fade"),
    ("scene2", ["call scene2 VaccumeCleanerIn", "wait 1.3"], "VaccumeCleaner", "VaccumeCleanerCollider", "FloorDust15", "fade"),
    ("scene2", ["call scene2 StovePopUp", "wait 1.2", "call scene2 StoveJhaagIn", "wait 1.3"],
     "StoveJhaagCleaner", "StoveJhaagCleaner", "StoveJhaag", "build"),
    ("scene3", ["call scene3 BasketOut", "wait 4.7"], "DustRemover", "DustRemoveCollider", "Dust2", "fade"),
    ("scene3", ["call scene3 DustRemoverOut", "wait 3.2"], "WaterRemover", "WaterRemoveCollider", "WaterMark1", "fade"),
    ("scene3", ["call scene3 NextButton", "wait 2.2", "call scene3 SideButtons 2", "wait 1.2"],
     "Sponge", "GarageSpongeCollider", "Bubbles", "build"),
    ("scene4", ["call scene4 BasketOut", "wait 3.2"], "WaterRemover", "WaterRemoverCollider", "WaterMark2", "fade"),
    ("scene4", ["call scene4 DustRemoverIn", "wait 2.2"], "DustRemover", "DustRemoverCollider", "Dust2", "fade"),
    ("scene4", ["call scene4 WebRemoverIn", "wait 2.2"], "WebRemover", "WebRemoverCollider", "Web2", "fade"),
    ("scene4", ["call scene4 ClothIn", "wait 2.2"], "Cloth", "ClothCollider", "ClothDust2", "fade"),
    ("scene5", ["wait 2.1", "call scene5 ButtonsFunction 3", "wait 1.2"], "Brush", "BrushCollider", "Dust", "fade"),
    ("scene5", ["wait 2.1", "call scene5 ButtonsFunction 5", "wait 1.2"], "Shiner", "ShinerCollider", "ShinerLayer", "fade"),
    ("scene6", ["wait 0.6", "call scene6 SideButtons 2", "wait 1.2"], "Sponge", "GarageSpongeCollider", "Bubbles", "build"),
    ("scene6", ["wait 0.6", "call scene6 SideButtons 5", "wait 1.2"], "Shiner", "ShinerCollider", "ShinerLayer", "fade"),
]


def run(lines):
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "rub.session")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        settings = os.path.join(folder, "settings.json")
        return subprocess.run([BIN, "--headless", "--settings", settings, "--script", script],
                              capture_output=True, text=True).stdout


def box_offsets(scene):
    """Each object's box offset, by name, as the scene file has it."""
    offsets = {}

    def walk(objects):
        for o in objects:
            for c in o.get("components", []):
                if c["type"] == "BoxCollider":
                    offsets[o["name"]] = c.get("offset", [0, 0])
            walk(o.get("children", []))

    with open(f"assets/scenes/{scene}.json") as f:
        walk(json.load(f)["objects"])
    return offsets


def position(out, name):
    found = re.findall(rf"^position {re.escape(name)} = (.*)$", out, re.M)
    return [float(v) for v in found[-1].split()] if found else None


def measure(scene, setup, tool, end, spot, form):
    base = ["seed 1", f"load {scene}"] + setup
    out = run(base + [f"print position {n}" for n in (tool, end, spot)])
    at = {n: position(out, n) for n in (tool, end, spot)}
    if None in at.values():
        return f"{scene} {spot}: the tool did not come"
    offsets = box_offsets(scene)
    held = [at[tool][0] + offsets.get(tool, [0, 0])[0], at[tool][1] + offsets.get(tool, [0, 0])[1]]
    grip = (held[0] - at[end][0], held[1] - at[end][1])
    middle = (at[spot][0] + offsets.get(spot, [0, 0])[0], at[spot][1] + offsets.get(spot, [0, 0])[1])
    lines = base + [f"press {held[0]} {held[1]}", "frame 2",
                    f"drag {middle[0] - 0.8 + grip[0]} {middle[1] + grip[1]} 10"]
    for p in range(MOST_PASSES):
        start, stop = (-0.8, 0.8) if p % 2 == 0 else (0.8, -0.8)
        for i in range(1, PASS + 1):
            x = start + (stop - start) * (1 - math.cos(math.pi * i / PASS)) / 2
            lines.append(f"drag {middle[0] + x + grip[0]:.5f} {middle[1] + grip[1]:.5f}")
        lines.append(f"print alpha {spot}")
    seen = [float(a) for a in re.findall(rf"^alpha {re.escape(spot)} = (\S+)$", run(lines), re.M)]
    for n, a in enumerate(seen, 1):
        if (a <= 0) if form == "fade" else (a >= 1):
            return f"{scene} {spot:12} {n:4d} passes {n * PASS / 60:6.1f} s"
    return f"{scene} {spot:12} not clean after {len(seen)} passes (at {seen[-1] if seen else '?'})"


if __name__ == "__main__":
    for kind in KINDS:
        print(measure(*kind), flush=True)
