#!/usr/bin/env python3
"""Writes the boosters' scene data: their sprites (data/assets/sprites/boosters/), the offer
window (data/templates/ui/OfferWindow.json), the column of on-screen booster entries
(data/templates/ui/Boosters.json) and one floor-booster template per kind
(data/templates/boosters/<Kind>.json).

The offer cycle's timings live in ENTRY_CYCLE below; the floor boosters' spots and timings are
the layout's (tools/gen_layout.py). Run it after changing a table; the output is committed.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_production_data import image, pulse, rect, text  # noqa: E402
from gen_sprites import png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
PLAYER_LAYER_MASK = 1 << 8  # floor boosters hear the player alone

# The on-screen entries: the random wait before an entry slides in (min, max seconds), how
# long it stays in view, and its local x when shown and when hidden (1080-wide screen).
ENTRY_CYCLE = {"min": 25.0, "max": 50.0, "show": 12.0, "shownX": 110.0, "hiddenX": -140.0}

# kind, icon sprite, idle label, icon tint, floor colour. OnceMoneyRack has no entry.
KINDS = [
    ("SpeedBooster", "Speed", "SPEED", "#FFFFFF", "#3D7BEA"),
    ("MoneyBooster", "Money", "x2 CASH", "#FFFFFF", "#2FB84A"),
    ("StackBooster", "Stack", "STACK", "#FFFFFF", "#E5484D"),
    ("OnceMoneyRack", "MoneyRack", "", "#FFFFFF", "#F2C230"),
]
INK = "#3A2E5C"


# ------------------------------------------------------------------------------------------
# sprites


def covered(size, inside, samples=3):
    """A pixel function from a point test, anti-aliased by supersampling. `inside(u, v)` gets
    coordinates in [0, 1] (v down) and returns an (r, g, b) colour or None."""

    def pixel(x, y):
        hits = []
        for i in range(samples):
            for j in range(samples):
                u = (x - 0.5 + (i + 0.5) / samples) / size
                v = (y - 0.5 + (j + 0.5) / samples) / size
                c = inside(u, v)
                if c is not None:
                    hits.append(c)
        if not hits:
            return bytes([255, 255, 255, 0])
        r = sum(c[0] for c in hits) // len(hits)
        g = sum(c[1] for c in hits) // len(hits)
        b = sum(c[2] for c in hits) // len(hits)
        return bytes([r, g, b, 255 * len(hits) // (samples * samples)])

    return pixel


def in_polygon(u, v, pts):
    inside = False
    for k in range(len(pts)):
        (x1, y1), (x2, y2) = pts[k], pts[k - 1]
        if (y1 > v) != (y2 > v) and u < (x2 - x1) * (v - y1) / (y2 - y1) + x1:
            inside = not inside
    return inside


def rounded(u, v, x0, y0, x1, y1, r):
    cx = min(max(u, x0 + r), x1 - r)
    cy = min(max(v, y0 + r), y1 - r)
    return math.hypot(u - cx, v - cy) <= r


WHITE = (255, 255, 255)


BOLT = [(0.58, 0.05), (0.22, 0.55), (0.47, 0.55), (0.38, 0.95), (0.78, 0.42), (0.53, 0.42), (0.66, 0.05)]
BOLT_INNER = [(0.5 + (x - 0.5) * 0.8, 0.5 + (y - 0.5) * 0.8) for x, y in BOLT]


def bolt(u, v):
    if in_polygon(u, v, BOLT_INNER):
        return (255, 225, 77)
    return (232, 120, 20) if in_polygon(u, v, BOLT) else None


def coin(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    if d > 0.45:
        return None
    if d > 0.36:
        return (224, 168, 30)
    # a "$" made of an S-ish pair of bars and a stem
    if abs(u - 0.5) < 0.04 and 0.2 < v < 0.8:
        return (224, 168, 30)
    for y in (0.3, 0.5, 0.7):
        if abs(v - y) < 0.045 and abs(u - 0.5) < 0.16:
            return (224, 168, 30)
    if abs(u - 0.35) < 0.045 and 0.3 < v < 0.5 or abs(u - 0.65) < 0.045 and 0.5 < v < 0.7:
        return (224, 168, 30)
    return (255, 214, 64)


def stack(u, v):
    colours = [(229, 72, 77), (61, 123, 234), (63, 181, 94), (242, 194, 48)]
    for k, c in enumerate(colours):
        y0 = 0.72 - k * 0.2
        if rounded(u, v, 0.2 + 0.03 * (k % 2), y0, 0.8 + 0.03 * (k % 2), y0 + 0.18, 0.04):
            return c
    return None


def bills(u, v):
    for k in range(3):
        y0 = 0.62 - k * 0.16
        x0 = 0.12 + 0.04 * k
        if x0 <= u <= x0 + 0.72 and y0 <= v <= y0 + 0.24:
            edge = min(u - x0, x0 + 0.72 - u, v - y0, y0 + 0.24 - v)
            if edge < 0.03:
                return (31, 120, 60)
            if math.hypot(u - (x0 + 0.36), v - (y0 + 0.12)) < 0.07:
                return (31, 120, 60)
            return (73, 209, 125)
    return None


def ad_mark(u, v):
    if not rounded(u, v, 0.08, 0.2, 0.92, 0.8, 0.12):
        return None
    if in_polygon(u, v, [(0.4, 0.33), (0.4, 0.67), (0.68, 0.5)]):
        return (58, 46, 92)
    return WHITE


def reload_mark(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    a = math.atan2(v - 0.5, u - 0.5)
    if 0.26 < d < 0.4 and a > -2.2:
        return WHITE
    if in_polygon(u, v, [(0.06, 0.3), (0.42, 0.3), (0.24, 0.52)]):
        return WHITE
    return None


def ring(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    return WHITE if 0.38 < d < 0.49 else None


def panel(u, v):
    return WHITE if rounded(u, v, 0.02, 0.02, 0.98, 0.98, 0.12) else None


def pill(colour):
    return lambda u, v: colour if rounded(u, v, 0.02, 0.22, 0.98, 0.78, 0.2) else None


SPRITES = {
    "Speed": bolt,
    "Money": coin,
    "Stack": stack,
    "MoneyRack": bills,
    "AdMark": ad_mark,
    "Reload": reload_mark,
    "Ring": ring,
    "Panel": panel,
    "ButtonAvailable": pill((47, 184, 74)),
    "ButtonUnavailable": pill((150, 156, 166)),
}


def sprites():
    out = os.path.join(ROOT, "assets", "sprites", "boosters")
    os.makedirs(out, exist_ok=True)
    for name, inside in SPRITES.items():
        png(os.path.join(out, name + ".png"), 128, covered(128, inside))


def sprite(name):
    return f"sprites/boosters/{name}"


# ------------------------------------------------------------------------------------------
# the offer window


def button(name, size, pos, sprite_name, colour, cid, children, oid=None):
    return rect(name, size, pos, oid=oid,
                comps=[image(sprite_name, colour, cid=cid + "Image"),
                       {"type": "Button", "id": cid, "fields": {"targetGraphic": {"ref": cid + "Image"}}}],
                children=children)


def offer_window():
    get_button = button("GetButton", (420, 140), (0, -370), sprite("ButtonAvailable"), "#FFFFFF", "get", [
        rect("VideoImage", (90, 90), (-135, 0), oid="video",
             comps=[image(sprite("AdMark"), raycast=False, cid="videoImage"),
                    {"type": "TweenAnimation", "id": "reloadSpin",
                     "fields": {"animationType": "LocalRotate", "endValue": [0, 0, -360], "duration": 1.0,
                                "easeType": "Linear", "loops": -1, "rotateMode": "FastBeyond360",
                                "autoPlay": False}}]),
        rect("Label", (300, 130), (50, 0), comps=[text("GET", 64, cid="buttonLabel")]),
    ])
    exit_button = button("ExitButton", (110, 110), (310, 440), "sprites/Circle", "#E9504F", "exit",
                         [rect("X", (110, 110), comps=[text("X", 58)])])
    popup = rect("Popup", (700, 1000), (0, 60), oid="popup",
                 comps=[image(sprite("Panel"), "#FFF6E3")],
                 children=[
                     rect("Title", (560, 120), (0, 400), comps=[text("BOOSTER!", 80, "#F08A24", cid="title")]),
                     exit_button,
                     rect("IconBack", (320, 320), (0, 150), comps=[image("sprites/Circle", "#CFE8FF", raycast=False)],
                          children=[rect("Icon", (230, 230), comps=[image(sprite("Speed"), raycast=False, cid="icon")])]),
                     rect("Offer", (660, 100), (0, -80), comps=[text("", 48, INK, cid="offer")]),
                     rect("Duration", (660, 90), (0, -185), comps=[text("", 52, "#2F7FD8", cid="duration")]),
                     get_button,
                 ])
    popup["transform"]["scale"] = [0, 0, 0]
    window = rect("Window", (0, 0), stretch=True, oid="window", children=[
        rect("DarkBG", (0, 0), stretch=True, oid="dark", active=False,
             comps=[image(color="#00000000", cid="darkImage")]),
        popup,
    ])
    window["components"] = [{"type": "OfferWindow", "id": "offerWindow", "fields": {
        "_popup": {"ref": "popup"}, "_darkBG": {"ref": "darkImage"}, "_icon": {"ref": "icon"},
        "_tittleText": {"ref": "title"}, "_offerText": {"ref": "offer"}, "_durationText": {"ref": "duration"},
        "_mainButtonText": {"ref": "buttonLabel"}, "_getButton": {"ref": "get"},
        "_availableIcon": {"asset": sprite("ButtonAvailable")}, "_unavailableIcon": {"asset": sprite("ButtonUnavailable")},
        "_exitButton": {"ref": "exit"}, "_videoImage": {"ref": "videoImage"},
        "_adsIcon": {"asset": sprite("AdMark")}, "_reloadIcon": {"asset": sprite("Reload")},
        "_reloadIcontweenAnimation": {"ref": "reloadSpin"}}}]
    # A canvas of its own above every other one: the offer covers the whole game.
    root = {"name": "OfferWindowCanvas",
            "transform": {"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}},
            "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 50,
                                                         "uiScaleMode": "ScaleWithScreenSize",
                                                         "referenceResolution": [1080, 1920],
                                                         "matchWidthOrHeight": 0.5}}],
            "children": [window]}
    return {"root": root}


# ------------------------------------------------------------------------------------------
# the on-screen entries


def entry(k, kind, icon, idle, tint):
    y = -k * 210
    e = rect(kind, (180, 180), (ENTRY_CYCLE["hiddenX"], y), oid=f"entry{k}",
             comps=[image(sprite("Panel"), "#FF9A26", cid=f"main{k}"),
                    {"type": "Shadow", "id": f"shadow{k}", "fields": {"effectColor": "#B35A0D", "effectDistance": [0, -10]}},
                    {"type": "Button", "fields": {"targetGraphic": {"ref": f"main{k}"}, "interactable": False}},
                    {"type": "BoosterVisual", "id": f"visual{k}", "fields": {
                        "_boosterImage": {"ref": f"icon{k}"}, "_boosterIcon": {"ref": f"iconPulse{k}"},
                        "_rewardicon": {"ref": f"reward{k}"}, "_timerText": {"ref": f"timer{k}"},
                        "_refreshButton": {"ref": f"refresh{k}"}, "_boosterText": {"ref": f"label{k}"},
                        "_mainImage": {"ref": f"main{k}"}, "_shadow": {"ref": f"shadow{k}"},
                        "_mainOrange": "#FF9A26", "_darkOrange": "#B35A0D",
                        "_mainBlue": "#3D8BEA", "_darkBlue": "#1D4E95"}},
                    {"type": "Booster", "id": f"booster{k}", "fields": {
                        "_boosterVisual": {"ref": f"visual{k}"}, "_boosterType": kind}}],
             children=[
                 rect("Icon", (76, 76), (0, 42), oid=f"iconObj{k}",
                      comps=[image(sprite(icon), tint, raycast=False, cid=f"icon{k}"),
                             pulse(f"iconPulse{k}", punch=0.15, duration=0.8)]),
                 rect("RewardIcon", (56, 56), (62, 62), oid=f"reward{k}",
                      comps=[image(sprite("AdMark"), raycast=False)]),
                 rect("Label", (180, 50), (0, -60), comps=[text(idle, 30, cid=f"label{k}")]),
                 rect("Timer", (180, 56), (0, -14), oid=f"timerObj{k}", active=False,
                      comps=[text("0:00", 44, cid=f"timer{k}")]),
                 rect("Refresh", (50, 50), (62, 62), oid=f"refresh{k}", active=False,
                      comps=[image(sprite("Reload"), raycast=False)]),
             ])
    return e


def boosters_column():
    entries = [entry(k, kind, icon, idle, tint) for k, (kind, icon, idle, tint, _) in enumerate(KINDS) if idle]
    column = rect("Boosters", (0, 0), (0, 200), anchor=(0, 0.5), oid="boosters",
                  comps=[{"type": "Boosters", "id": "boostersComp", "fields": {
                      "_uiBoosters": [{"ref": f"booster{k}"} for k in range(len(entries))],
                      "_moneyRackIcon": {"asset": sprite("MoneyRack")},
                      "_minTimeDelay": ENTRY_CYCLE["min"], "_maxTimeDelay": ENTRY_CYCLE["max"],
                      "_timeToShowBooster": ENTRY_CYCLE["show"],
                      "_showOffset": [ENTRY_CYCLE["shownX"], 0, 0], "_hideOffset": [ENTRY_CYCLE["hiddenX"], 0, 0]}}],
                  children=entries)
    return {"root": column}


# ------------------------------------------------------------------------------------------
# floor boosters


def shape(name, pos, scale, colour, prim="Box", rot=None):
    o = {"name": name, "transform": {"position": list(pos), "scale": list(scale)},
         "components": [{"type": "MeshRenderer", "fields": {"primitive": prim, "color": colour}}]}
    if rot:
        o["transform"]["rotation"] = list(rot)
    return o


def floor_icon(kind, colour):
    if kind == "SpeedBooster":  # a lightning bolt of three slanted bars
        return [shape("BoltTop", (0.12, 1.25, 0), (0.18, 0.5, 0.18), "#FFE14D", rot=(0, 0, -25)),
                shape("BoltMid", (0, 1.0, 0), (0.4, 0.12, 0.18), "#FFE14D"),
                shape("BoltLow", (-0.1, 0.75, 0), (0.18, 0.5, 0.18), "#FFE14D", rot=(0, 0, -25))]
    if kind == "MoneyBooster":  # a standing gold coin
        return [shape("Coin", (0, 1.0, 0), (0.7, 0.08, 0.7), "#FFD23F", prim="Cylinder", rot=(90, 0, 0)),
                shape("Mark", (0, 1.0, -0.05), (0.12, 0.4, 0.04), "#C8901A")]
    if kind == "StackBooster":  # a tower of boxes
        return [shape(f"Box{k}", (0.04 * (k % 2), 0.65 + 0.22 * k, 0), (0.5, 0.2, 0.5), c)
                for k, c in enumerate(["#E5484D", "#3D7BEA", "#3FB55E", "#F2C230"])]
    # instant money: a pile of bills
    return [shape(f"Bill{k}", (0.03 * k, 0.62 + 0.1 * k, 0), (0.7, 0.08, 0.4), "#49D17D", rot=(0, 15 * k, 0))
            for k in range(4)]


def floor_booster(kind, colour):
    model = {"id": "model", "name": "Model", "children": [
        shape("Base", (0, 0.05, 0), (1.3, 0.05, 1.3), colour, prim="Cylinder"),
        shape("Pillar", (0, 0.3, 0), (0.5, 0.2, 0.5), "#FFFFFF", prim="Cylinder"),
        {"name": "Icon", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "TweenAnimation", "fields": {
             "animationType": "LocalRotate", "endValue": [0, 360, 0], "duration": 2.5, "easeType": "Linear",
             "loops": -1, "rotateMode": "FastBeyond360"}}],
         "children": floor_icon(kind, colour)},
        # the lifetime ring, flat on the floor round the base
        {"name": "Ring", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]},
                                       "position": [0, 0.12, 0], "rotation": [90, 0, 0], "scale": [0.011, 0.011, 0.011]},
         "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}],
         "children": [rect("Fill", (200, 200), comps=[image(sprite("Ring"), "#FFFFFF", cid="ring", raycast=False,
                                                            type="Filled", fillMethod="Radial360", fillAmount=1.0)])]},
    ]}
    root = {"name": kind, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.8, "center": [0, 0.5, 0]}},
        {"type": "LayerTrigger", "id": "trigger", "fields": {"layers": {"value": PLAYER_LAYER_MASK}}},
        {"type": "InGameBooster", "fields": {"_collidersTrigger": {"ref": "trigger"}, "_boosterType": kind,
                                             "_model": {"ref": "model"}, "_lifetimeRing": {"ref": "ring"}}},
    ], "children": [model]}
    return {"root": root}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    sprites()
    write("templates/ui/OfferWindow.json", offer_window())
    write("templates/ui/Boosters.json", boosters_column())
    for kind, _, _, _, colour in KINDS:
        write(f"templates/boosters/{kind}.json", floor_booster(kind, colour))


if __name__ == "__main__":
    main()
