#!/usr/bin/env python3
"""Writes the tutorial's hint objects as a template (data/templates/ui/Tutorial.json): one
object per stage, each with a bobbing 3D arrow over the place the player must go to and a
short hint low on the screen; the stages on the toy chooser's buttons get a pointer
instead of an arrow. The arrows stand where tools/gen_layout.py puts the zones, so run this
after changing the layout. The shop scene places the template and gives it its references
(the chooser's buttons, the upgrade zone, the waste bin, the cameras, the no-ads button)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_layout as L  # noqa: E402

ARROW = "#FF7A1A"
ARROW_RIM = "#FFFFFF"
POINTER = "#FF7A1A"


def zone_at(name):
    z = next(z for z in L.ZONES if z["name"] == name)
    return z["at"]


def offset(at, dx, dz):
    return (at[0] + dx, at[1] + dz)


# Where each line template puts its parts, from the zone's origin.
LINE = zone_at("BlueLine")
TERMINAL = offset(LINE, 2.7, 0.6)
BASKET = offset(LINE, 0.0, 1.8)

# stage: (hint, floor point of the arrow or None, pointer target in the chooser or None)
CHOOSER = "Panel/ToyList/Content/Toy_BlueTeddy"
STAGES = [
    ("Step on the green zone to build a shelf", zone_at("BlueShelf"), None),
    ("Build the cash desk", zone_at("CashDesk"), None),
    ("Build the toy line", zone_at("BlueLine"), None),
    ("Step on the terminal to choose a toy", TERMINAL, None),
    ("The Blue Teddy is free: get it!", None, ("BuyButton", (0, 55))),
    ("Tap the Blue Teddy to choose it", None, ("", (-345, 70))),
    ("Press START to make toys", None, ("StartButton", (0, 70))),
    ("Pick up the toys from the basket", BASKET, None),
    ("Put the toys on the shelf", zone_at("BlueShelf"), None),
    ("A customer is coming!", None, None),
    ("Collect the money at the cash desk", zone_at("CashDesk"), None),
    ("", None, None),
]



def arrow(at):
    """A fat downward arrow from boxes with a white rim behind, turned to the camera and
    bobbing over a floor point."""
    wing = 0.95
    c = 0.707 * wing / 2
    parts = []
    for name, colour, grow, z in (("Rim", ARROW_RIM, 0.14, 0.2), ("Body", ARROW, 0.0, 0.0)):
        t = 0.36 + grow
        parts += [
            L.shape(f"{name}Shaft", (0, 0.85, z), (t, 1.3 + grow, t), colour),
            L.shape(f"{name}WingL", (-c, c, z), (t, wing + grow, t), colour, rot=(0, 0, 45)),
            L.shape(f"{name}WingR", (c, c, z), (t, wing + grow, t), colour, rot=(0, 0, -45)),
        ]
    bob = L.obj("Bob", pos=(0, 1.0, 0), comps=[L.comp("TweenAnimation", {
        "animationType": "LocalMove", "endValue": [0, 1.5, 0], "duration": 0.55, "loops": -1,
        "loopType": "Yoyo", "easeType": "InOutSine", "autoPlay": True}), L.comp("BillboardFX")], children=parts)
    return L.obj("Arrow", pos=(at[0], 0, at[1]), children=[bob])


def hint_canvas(text, pointer):
    children = []
    if text:
        children.append(L.rect("Banner", (960, 140), comps=[
            L.comp("Image", {"color": "#1E2A38F0", "raycastTarget": False})], children=[
            L.text("Text", text, (920, 130), 54)]))
        # Over the chooser, on the lower part of its toy preview: below its title bar and close
        # button, above the price and the list. On the floor, just above the ad banner, where
        # the camera shows the shop's front and nothing the player walks to.
        place = ({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 300]} if pointer else
                 {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 250]})
        children[0]["transform"]["fields"].update(dict(place, pivot=[0.5, 0.5]))
    if pointer:
        _, off = pointer
        hand = L.rect("Hand", (0, 0), children=[
            L.rect("Shaft", (46, 110), anchored=(0, 125), comps=[
                L.comp("Image", {"color": POINTER, "raycastTarget": False}),
                L.comp("Outline", {"effectColor": "#FFFFFF", "effectDistance": [5, -5]})]),
            L.rect("Head", (150, 150), anchored=(0, 45), comps=[
                L.comp("Image", {"sprite": {"asset": "sprites/ArrowDown"}, "color": POINTER, "raycastTarget": False}),
                L.comp("Outline", {"effectColor": "#FFFFFF", "effectDistance": [5, -5]})]),
        ], id="hand")
        children.append(L.rect("Pointer", (0, 0), comps=[
            L.comp("TutorialPointer", {"_visual": L.ref("hand"), "_offset": list(off)})], children=[hand]))
    o = L.rect("Hint", (0, 0), comps=[L.comp("Canvas", {
        "renderMode": "ScreenSpaceOverlay", "sortingOrder": 4, "uiScaleMode": "ScaleWithScreenSize",
        "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5})], children=children)
    return o


def stage(i, text, at, pointer):
    children = []
    if at:
        children.append(arrow(at))
    if text or pointer:
        children.append(hint_canvas(text, pointer))
    return L.obj(f"Stage{i}", id=f"stage{i}", active=False, children=children)


def uniquify(o, prefix):
    """Ids must be unique in the file: give each stage's inner ids the stage's prefix."""
    def walk(node):
        if "id" in node and not node["id"].startswith("stage"):
            node["id"] = prefix + node["id"]
        for c in node.get("components", []):
            for f in c.get("fields", {}).values():
                if isinstance(f, dict) and "ref" in f:
                    f["ref"] = prefix + f["ref"]
        for ch in node.get("children", []):
            walk(ch)
    walk(o)
    return o


def main():
    stages = [uniquify(stage(i, *s), f"s{i}.") for i, s in enumerate(STAGES)]
    root = L.obj("Tutorial", comps=[
        L.comp("Tutorial", {"_stages": [L.ref(f"stage{i}") for i in range(len(STAGES))]}, id="tutorial"),
        L.comp("TutorialCompositeRoot", {"_tutorialHandler": L.ref("tutorial")}, id="tutorialRoot"),
    ], children=stages)
    L.write("templates/ui/Tutorial.json", root)


if __name__ == "__main__":
    main()
