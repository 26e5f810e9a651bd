#!/usr/bin/env python3
"""Writes what lies around the shop (data/templates/Street.json): the ground beyond the walls, the
pavement and the road in front of the entrance, a mat and two planters at the door. The camera
looks past the entrance while the player is near it, so this is what fills the bottom of the
view at the start.

Only drawn shapes: no colliders, so the walls still close the shop and the navigation mesh,
baked from colliders, stays inside. Run it after changing a table; the output is committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_layout import obj, shape, write  # noqa: E402

# The shop's floor spans x -15..15, z -20..20; its front wall stands at z -20.5..-20, with the
# doorway between x -4 and 4.
FRONT = -20.5
WIDTH = 140.0  # wide enough that no view of the floor reaches its ends
PAVEMENT = 3.0  # depth in front of the wall, so the road is in view from the door
ROAD = 14.0
PAVING = ["#CFCBC3", "#C3BFB7"]  # alternate bands of slabs
KERB = "#989CA3"
ASPHALT = "#4B5059"
DASH = "#EDEDED"
GROUND = "#9DB58A"  # the grass round the sides and back


def band(name, z_near, z_far, colour, y, height=0.1):
    return shape(name, (0, y, (z_near + z_far) / 2), (WIDTH, height, abs(z_far - z_near)), colour)


def street():
    kerb_z = FRONT - PAVEMENT
    parts = [shape("Ground", (0, -0.3, 0), (WIDTH, 0.1, WIDTH), GROUND)]
    # Slab bands one and a half long, so the pavement reads as paving from above.
    # From under the wall, so no gap shows in the doorway.
    z, i = FRONT + 0.5, 0
    while z > kerb_z + 1e-6:
        far = max(z - 1.5, kerb_z)
        parts.append(band(f"Paving{i + 1}", z, far, PAVING[i % 2], -0.06))
        z, i = far, i + 1
    parts.append(band("Kerb", kerb_z, kerb_z - 0.35, KERB, -0.04, 0.14))
    road_near, road_far = kerb_z - 0.35, kerb_z - 0.35 - ROAD
    parts.append(band("Road", road_near, road_far, ASPHALT, -0.12))
    # The edge line and the first lane's dashes lie close to the kerb, where the view from the
    # door reaches.
    parts.append(shape("EdgeLine", (0, -0.065, road_near - 0.5), (WIDTH, 0.02, 0.15), DASH))
    for n, x in enumerate(range(-42, 43, 6)):
        parts.append(shape(f"Dash{n + 1}", (x, -0.065, road_near - 3.5), (2.6, 0.02, 0.3), DASH))
    parts.append(shape("DoorMat", (0, -0.005, FRONT - 0.6), (3.0, 0.02, 0.7), "#8A5A3C"))
    for side, x in (("Left", -5.2), ("Right", 5.2)):
        parts.append(obj(f"Planter{side}", pos=(x, 0, FRONT - 0.9), children=[
            shape("Box", (0, 0.3, 0), (1.2, 0.6, 1.2), "#B5835A"),
            shape("Bush", (0, 0.85, 0), (1.1, 0.8, 1.1), "#4E9A4A", prim="Sphere"),
        ]))
    return obj("Street", children=parts)


def main():
    write(os.path.join("templates", "Street.json"), street())


if __name__ == "__main__":
    main()
