#!/usr/bin/env python3
"""Writes the carried items' templates under data/templates/: the money bill, the gift box and
one template per toy kind (data/templates/toys/<ToyName>.json); and the zones' ground pad and
count label (data/templates/zones/).

Every toy is built from three parts that production lays apart and assembles: Head, Body and
Legs are pivots at the toy's origin, each holding the primitives of its part at their place
in the assembled toy, so the part's own pose is all that Assemble and LayApart move. The five
colour lines use clearly different colours; within a line the toys differ in shape.

The files are committed; the build never runs this.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "templates")

# Line colour and a lighter accent per portable type.
LINES = {
    "BlueToy": ((0.16, 0.42, 0.96), (0.62, 0.80, 1.00)),
    "RedToy": ((0.92, 0.16, 0.16), (1.00, 0.62, 0.74)),
    "YellowToy": ((1.00, 0.82, 0.08), (1.00, 0.96, 0.62)),
    "GreenToy": ((0.16, 0.78, 0.26), (0.70, 1.00, 0.62)),
    "PurpleToy": ((0.60, 0.24, 0.88), (0.88, 0.70, 1.00)),
}
DARK = (0.12, 0.10, 0.10)

# ToyName order: four toys per line, in the order of the enumeration; TestToy last.
TOYS = [
    ("BlueTeddy", "BlueToy"), ("Tobbin", "BlueToy"), ("Zellik", "BlueToy"), ("Hopwick", "BlueToy"),
    ("RedTeddy", "RedToy"), ("PinkHopwick", "RedToy"), ("Fennow", "RedToy"), ("PinkSquirrel", "RedToy"),
    ("YellowTeddy", "YellowToy"), ("Pibbit", "YellowToy"), ("Drumlet", "YellowToy"), ("YellowRabit", "YellowToy"),
    ("GreenTeddy", "GreenToy"), ("Grumbo", "GreenToy"), ("Wobblet", "GreenToy"), ("Quibb", "GreenToy"),
    ("PurpleBear", "PurpleToy"), ("PurpleZellik", "PurpleToy"), ("Nubbin", "PurpleToy"), ("Twinkle", "PurpleToy"),
    ("TestToy", "YellowToy"),
]
# What one toy sells for, by line; the later toys of a line are worth more. Kept low enough
# that a customer's whole basket, doubled by the money booster, stays far below the 1000 a
# customer carries.
BASE_COST = {"BlueToy": 5, "RedToy": 8, "GreenToy": 11, "YellowToy": 14, "PurpleToy": 18}


def mesh(name, primitive, color, position, scale, rotation=None):
    t = {"position": list(position), "scale": list(scale)}
    if rotation:
        t["rotation"] = list(rotation)
    return {"name": name, "transform": t,
            "components": [{"type": "MeshRenderer", "fields": {"primitive": primitive, "color": list(color)}}]}


def head_parts(style, main, accent):
    """Primitives of the head, around y = 0.62. The face looks along +Z: assembled toys are
    turned half round (Assemble), so they face -Z, towards the player's camera."""
    y = 0.62
    parts = []
    if style == 0:  # teddy: round head, round ears, snout
        parts += [mesh("Skull", "Sphere", main, (0, y, 0), (0.34, 0.32, 0.32)),
                  mesh("EarL", "Sphere", main, (-0.15, y + 0.15, 0), (0.12, 0.12, 0.08)),
                  mesh("EarR", "Sphere", main, (0.15, y + 0.15, 0), (0.12, 0.12, 0.08)),
                  mesh("Snout", "Sphere", accent, (0, y - 0.04, 0.15), (0.14, 0.11, 0.08))]
    elif style == 1:  # block head with a flat top
        parts += [mesh("Skull", "Box", main, (0, y, 0), (0.32, 0.28, 0.28)),
                  mesh("Band", "Box", accent, (0, y + 0.1, 0), (0.34, 0.06, 0.30))]
    elif style == 2:  # capsule head with an antenna
        parts += [mesh("Skull", "Capsule", main, (0, y + 0.02, 0), (0.28, 0.17, 0.28)),
                  mesh("Antenna", "Cylinder", accent, (0, y + 0.25, 0), (0.03, 0.08, 0.03)),
                  mesh("Bulb", "Sphere", accent, (0, y + 0.34, 0), (0.08, 0.08, 0.08))]
    else:  # rabbit: round head, tall ears
        parts += [mesh("Skull", "Sphere", main, (0, y, 0), (0.30, 0.30, 0.30)),
                  mesh("EarL", "Capsule", accent, (-0.08, y + 0.25, 0), (0.07, 0.12, 0.05)),
                  mesh("EarR", "Capsule", accent, (0.08, y + 0.25, 0), (0.07, 0.12, 0.05))]
    parts += [mesh("EyeL", "Sphere", DARK, (-0.07, y + 0.03, 0.14), (0.05, 0.05, 0.03)),
              mesh("EyeR", "Sphere", DARK, (0.07, y + 0.03, 0.14), (0.05, 0.05, 0.03))]
    return parts


def body_parts(style, main, accent):
    """Primitives of the body, around y = 0.32."""
    y = 0.32
    if style == 1:
        return [mesh("Torso", "Box", main, (0, y, 0), (0.34, 0.32, 0.26)),
                mesh("Belly", "Box", accent, (0, y, 0.12), (0.2, 0.2, 0.04))]
    if style == 2:
        return [mesh("Torso", "Cylinder", main, (0, y, 0), (0.3, 0.15, 0.3)),
                mesh("Belt", "Cylinder", accent, (0, y - 0.05, 0), (0.32, 0.03, 0.32))]
    return [mesh("Torso", "Sphere", main, (0, y, 0), (0.38, 0.36, 0.32)),
            mesh("Belly", "Sphere", accent, (0, y - 0.02, 0.1), (0.22, 0.22, 0.14))]


def legs_parts(style, main, accent):
    """Primitives of the legs, from the ground up to y = 0.15."""
    color = accent if style in (1, 2) else main
    return [mesh("LegL", "Capsule", color, (-0.09, 0.08, 0), (0.12, 0.06, 0.12)),
            mesh("LegR", "Capsule", color, (0.09, 0.08, 0), (0.12, 0.06, 0.12))]


# Toys are drawn a quarter larger than the proportions above, so that they read at the
# player's camera distance.
TOY_SCALE = 1.25


def part(name, children):
    for child in children:
        t = child["transform"]
        t["position"] = [round(v * TOY_SCALE, 4) for v in t["position"]]
        t["scale"] = [round(v * TOY_SCALE, 4) for v in t["scale"]]
    return {"id": name.lower(), "name": name, "children": children}


def toy(index, name, line):
    main, accent = LINES[line]
    style = index % 4
    cost = BASE_COST[line] + 3 * (index % 4)
    return {"root": {
        "name": name,
        "components": [{"type": "ToyREF", "fields": {
            "_portableType": line, "_moveDuration": 0.35,
            "_head": {"ref": "head"}, "_body": {"ref": "body"}, "_legs": {"ref": "legs"},
            "_toyName": name, "_cost": cost}}],
        "children": [part("Head", head_parts(style, main, accent)),
                     part("Body", body_parts(style, main, accent)),
                     part("Legs", legs_parts(style, main, accent))],
    }}


def money():
    green, light = (0.20, 0.70, 0.30), (0.62, 0.92, 0.62)
    return {"root": {
        "name": "Money",
        "components": [{"type": "Money", "fields": {
            "_portableType": "Money", "_moveDuration": 0.3, "_oneMoneyRackValue": 5}}],
        "children": [mesh("Bill", "Box", green, (0, 0.05, 0), (0.6, 0.1, 0.32)),
                     mesh("Stripe", "Box", light, (0, 0.05, 0), (0.16, 0.104, 0.324))],
    }}


def gift_box():
    skins = [[0.95, 0.25, 0.45], [0.25, 0.65, 0.95], [0.98, 0.72, 0.12], [0.45, 0.85, 0.35]]
    ribbon = (1.0, 1.0, 0.95)
    return {"root": {
        "name": "GiftBox",
        "components": [
            {"type": "GiftBoxWithToys", "fields": {
                "_portableType": "GiftBox", "_moveDuration": 0.35,
                "BoxVisual": {"ref": "visual"}, "_place": {"ref": "place"}}},
            {"type": "GiftBoxVisual", "id": "visual", "fields": {
                "_giftBoxAnimator": {"ref": "animator"}, "_meshRenderer": {"ref": "boxMesh"},
                "_boxSkins": skins, "_modelParent": {"ref": "model"}}},
            {"type": "Animator", "id": "animator", "fields": {"controller": {"asset": "animation/GiftBoxAnimator"}}},
        ],
        "children": [
            {"id": "model", "name": "Model", "children": [
                {"id": "boxMesh", "name": "Box", "transform": {"position": [0, 0.25, 0], "scale": [0.7, 0.5, 0.7]},
                 "components": [{"type": "MeshRenderer", "fields": {"primitive": "Box", "color": skins[0]}}]},
                mesh("RibbonX", "Box", ribbon, (0, 0.25, 0), (0.72, 0.51, 0.1)),
                mesh("RibbonZ", "Box", ribbon, (0, 0.25, 0), (0.1, 0.51, 0.72)),
                # The lid turns about its back edge.
                {"name": "Lid", "transform": {"position": [0, 0.5, 0.37]}, "children": [
                    mesh("LidMesh", "Box", ribbon, (0, 0.04, -0.37), (0.76, 0.09, 0.76)),
                    mesh("Bow", "Sphere", skins[0], (0, 0.12, -0.37), (0.16, 0.12, 0.16))]},
            ]},
            {"id": "place", "name": "Place", "transform": {"position": [0, 0.9, 0]}},
        ],
    }}


def rect(anchor_min, anchor_max, size, position=(0, 0)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": [0.5, 0.5],
        "sizeDelta": list(size), "anchoredPosition": list(position)}}


def zone_pad():
    """The ground of a zone: a light border round a coloured square, flat on the floor. The
    zone's ZoneVisual grows Bounds while the player stands on it; zone templates recolour
    Bounds/Inner to tell their kind."""
    return {"root": {
        "name": "ZonePad",
        "components": [{"type": "ZoneVisual", "fields": {"_visualBounds": {"ref": "bounds"}}}],
        "children": [{"id": "bounds", "name": "Bounds", "transform": {"position": [0, 0.01, 0]}, "children": [
            mesh("Border", "Box", (0.96, 0.96, 0.92), (0, 0.015, 0), (2.4, 0.03, 2.4)),
            mesh("Inner", "Box", (0.22, 0.58, 0.78), (0, 0.02, 0), (2.1, 0.04, 2.1)),
        ]}],
    }}


def count_label():
    """A world-space label that turns to the camera: the "3/12" of a storage zone or the price
    of a buy zone, readable from the player's camera on a 540 x 960 window."""
    return {"root": {
        "name": "CountLabel",
        "transform": {**rect((0.5, 0.5), (0.5, 0.5), (260, 100)), "scale": [0.006, 0.006, 0.006]},
        "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
                       {"type": "BillboardFX", "fields": {}}],
        "children": [
            {"name": "Back", "transform": rect((0, 0), (1, 1), (0, 0)),
             "components": [{"type": "Image", "fields": {"color": "#1E2A38D0", "raycastTarget": False}}]},
            {"id": "text", "name": "Text", "transform": rect((0, 0), (1, 1), (0, 0)),
             "components": [{"type": "Text", "fields": {"color": "#FFFFFF", "raycastTarget": False,
                                                         "text": "0", "fontSize": 70,
                                                         "alignment": "MiddleCenter"}}]},
        ],
    }}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write(os.path.join(ROOT, "Money.json"), money())
    write(os.path.join(ROOT, "GiftBox.json"), gift_box())
    write(os.path.join(ROOT, "zones", "ZonePad.json"), zone_pad())
    write(os.path.join(ROOT, "zones", "CountLabel.json"), count_label())
    for i, (name, line) in enumerate(TOYS):
        write(os.path.join(ROOT, "toys", name + ".json"), toy(i, name, line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
