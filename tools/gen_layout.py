#!/usr/bin/env python3
"""Writes the shop's layout as scene data: the floor plan template (areas, partitions, buy zones,
effectors, the zones root) and the templates of the zones that purchases spawn.

The layout lives in the tables below: edit them and run `python3 tools/gen_layout.py`; the
files under data/templates/shop/ are committed and the build never runs this. `--table` prints
the Markdown table of data/README.md.

Positions in ZONES are save keys ("BoughtZones", "ZonesCosts", "ShowZone"): once a layout has
shipped, only append to ZONES.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
OUT = os.path.join(ROOT, "templates", "shop")

PLAYER_LAYER_MASK = 1 << 8  # layer 8 "Player": zone triggers hear the player alone

COLOURS = {
    "Blue": {"toy": "BlueToy", "hex": "#3D7BEA", "light": "#A9C6F7", "shelf": "ToysShelfBlue", "basket": "ToysBasketBlue"},
    "Red": {"toy": "RedToy", "hex": "#E5484D", "light": "#F5B0B2", "shelf": "ToysShelfRed", "basket": "ToysBasketRed"},
    "Green": {"toy": "GreenToy", "hex": "#3FB55E", "light": "#AEE3BC", "shelf": "ToysShelfGreen", "basket": "ToysBasketGreen"},
    "Yellow": {"toy": "YellowToy", "hex": "#F2C230", "light": "#F8E3A0", "shelf": "ToysShelfYellow", "basket": "ToysBasketYellow"},
    "Purple": {"toy": "PurpleToy", "hex": "#9B59D0", "light": "#D7BCEE", "shelf": "ToysShelfPurple", "basket": "ToysBasketPurple"},
}

# The areas: number, floor band (z from, z to) and floor tint. Area 1 is open at start; each
# later one is opened by the buy zone that names it in "opens".
AREAS = [
    (1, -20.0, -6.0, "#F3E6CF"),
    (2, -6.0, 7.0, "#E6F0DA"),
    (3, 7.0, 20.0, "#E3E6F3"),
]

# The zones root's list, in order. kind: what the purchase spawns ("shelf", "cash", "line",
# "money", "gift", "cashier", "packer", "carrier", "upgrade", "area"; "bin" is the waste bin
# itself). reveals: positions whose buy zones the purchase shows. hidden: not shown at start
# and by no purchase (revealed by the game: the tutorial, "ShowZone").
ZONES = [
    # area 1: the tutorial's chain 0 -> 1 -> 2, then the rest of the front of the shop
    dict(pos=0, area=1, kind="shelf", colour="Blue", name="BlueShelf", price=10, at=(-4, -12), reveals=[1]),
    dict(pos=1, area=1, kind="cash", name="CashDesk", price=15, at=(5, -15), reveals=[2]),
    dict(pos=2, area=1, kind="line", colour="Blue", name="BlueLine", price=25, at=(-9, -16), reveals=[3, 4]),
    dict(pos=3, area=1, kind="cashier", name="CashierHire", price=60, at=(7.8, -15.6), reveals=[]),
    dict(pos=4, area=1, kind="shelf", colour="Red", name="RedShelf", price=80, at=(0, -12), reveals=[5]),
    dict(pos=5, area=1, kind="line", colour="Red", name="RedLine", price=120, at=(11, -16), reveals=[6, 7]),
    dict(pos=6, area=1, kind="carrier", name="CarrierHire1", price=200, at=(-12.5, -18.4), reveals=[]),
    dict(pos=7, area=1, kind="money", name="MoneySpawner", price=300, at=(13, -18.8), reveals=[8]),
    dict(pos=8, area=1, kind="area", opens=2, name="OpenArea2", price=500, at=(0, -7.6), reveals=[9], show=True),
    # area 2
    dict(pos=9, area=2, kind="shelf", colour="Green", name="GreenShelf", price=600, at=(-4, -1), reveals=[10]),
    dict(pos=10, area=2, kind="line", colour="Green", name="GreenLine", price=800, at=(-10, -4), reveals=[11, 12]),
    dict(pos=11, area=2, kind="shelf", colour="Blue", name="BlueShelf2", price=900, at=(0, -1), reveals=[13]),
    dict(pos=12, area=2, kind="carrier", name="CarrierHire2", price=1000, at=(-5.5, 5.2), reveals=[]),
    dict(pos=13, area=2, kind="shelf", colour="Yellow", name="YellowShelf", price=1200, at=(4, -1), reveals=[14]),
    dict(pos=14, area=2, kind="line", colour="Yellow", name="YellowLine", price=1500, at=(11, -4), reveals=[15, 16]),
    dict(pos=15, area=2, kind="gift", name="GiftTable", price=2000, at=(5, 4.4), reveals=[]),
    dict(pos=16, area=2, kind="area", opens=3, name="OpenArea3", price=3000, at=(0, 5.4), reveals=[17], show=True),
    # area 3
    dict(pos=17, area=3, kind="shelf", colour="Purple", name="PurpleShelf", price=3500, at=(-4, 11), reveals=[19]),
    # the gift packer: hidden until the first customer asks for a gift box ("ShowZone" 18)
    dict(pos=18, area=2, kind="packer", name="GiftPackerHire", price=2500, at=(8.8, 4.4), reveals=[], hidden=True),
    dict(pos=19, area=3, kind="line", colour="Purple", name="PurpleLine", price=4000, at=(-10, 9), reveals=[20, 21]),
    dict(pos=20, area=3, kind="carrier", name="CarrierHire3", price=4500, at=(-4.5, 17.6), reveals=[]),
    dict(pos=21, area=3, kind="shelf", colour="Red", name="RedShelf2", price=5000, at=(0, 11), reveals=[22]),
    dict(pos=22, area=3, kind="shelf", colour="Green", name="GreenShelf2", price=6000, at=(4, 11), reveals=[]),
    # opened by the tutorial once the player has 50, never by walking onto it
    dict(pos=23, area=1, kind="upgrade", name="UpgradeZone", price=50, at=(-12.8, -9), reveals=[], hidden=True),
    # the tutorial's "_trash": switched on when the tutorial finishes
    dict(pos=24, area=1, kind="bin", name="WasteBin", at=(-5.6, -18.6), hidden=True),
]

# Floor-booster spots per area (the floor boosters' places).
BOOSTER_SPOTS = {1: [(3, -9), (-1.5, -16.5)], 2: [(-1, 2.5), (7.5, -2.5)], 3: [(2, 15.5), (9, 12)]}
# The floor boosters: the random wait between spawn passes (seconds), each one's lifetime, and
# the kinds a spawn picks from (templates made by tools/gen_boosters.py).
FLOOR_BOOSTERS = {"minDelay": 20.0, "maxDelay": 40.0, "lifetime": 30.0,
                  "kinds": ["SpeedBooster", "MoneyBooster", "StackBooster", "OnceMoneyRack"]}

# ------------------------------------------------------------------------------------------
# JSON helpers

_ids = {}


def nid(prefix):
    n = _ids.get(prefix, 0) + 1
    _ids[prefix] = n
    return f"{prefix}{n}"


def ref(i, path=None):
    r = {"ref": i}
    if path:
        r["path"] = path
    return r


def tpl(path):
    return {"template": path}


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, id=None, active=True, layer=None):
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_, fields=None, id=None):
    c = {"type": type_}
    if id:
        c["id"] = id
    c["fields"] = fields or {}
    return c


def shape(name, pos, scale, colour, prim="Box", rot=None, solid=False, carve=False):
    comps = [comp("MeshRenderer", {"primitive": prim, "color": colour})]
    if solid:
        comps.append(comp("BoxCollider", {"size": [1, 1, 1]}))
    if carve:
        comps.append(comp("NavMeshObstacle", {"shape": "Box", "size": [1, 1, 1], "carving": True}))
    return obj(name, pos=pos, rot=rot, scale=scale, comps=comps)


def rect(name, size, pos=None, rot=None, scale=None, comps=None, children=None, id=None, active=True,
         anchored=None):
    """A UI element. A canvas root is placed by its transform; an anchored position would
    override that, so only elements inside a canvas give one."""
    o = obj(name, pos=pos, rot=rot, scale=scale, comps=comps, children=children, id=id, active=active)
    o.setdefault("transform", {})
    o["transform"]["type"] = "RectTransform"
    o["transform"]["fields"] = {"sizeDelta": list(size)}
    if anchored is not None:
        o["transform"]["fields"]["anchoredPosition"] = list(anchored)
    return o


def text(name, s, size, font, colour="#FFFFFF", anchored=None, id=None, comp_id=None):
    return rect(name, size, anchored=anchored, id=id,
                comps=[comp("Text", {"text": s, "fontSize": font, "color": colour, "alignment": "MiddleCenter",
                                     "raycastTarget": False}, id=comp_id)])


def world_canvas(name, pos, size, children, rot=(90, 0, 0), scale=0.01, id=None, active=True, extra=None):
    comps = [comp("Canvas", {"renderMode": "WorldSpace"})] + (extra or [])
    return rect(name, size, pos=pos, rot=rot, scale=(scale, scale, scale), comps=comps, children=children, id=id,
                active=active)


def trigger(size, centre=(0, 0.5, 0)):
    return [
        comp("BoxCollider", {"isTrigger": True, "size": list(size), "center": list(centre)}),
        comp("LayerTrigger", {"layers": {"value": PLAYER_LAYER_MASK}}, id="trigger"),
    ]


def zone_visual(pad_colour, size=2.4, rim="#FFFFFF"):
    """The ground marking: a pad that grows while the player stands on it."""
    return obj("Visual", comps=[comp("ZoneVisual", {"_visualBounds": ref("pad")}, id="visual")], children=[
        obj("Pad", id="pad", children=[
            shape("Rim", (0, 0.02, 0), (size, 0.04, size), rim),
            shape("Fill", (0, 0.03, 0), (size - 0.3, 0.04, size - 0.3), pad_colour),
        ]),
    ])


def zone_base(area, type_zone, stopped=False):
    return {"_layerTrigger": ref("trigger"), "_zoneVisual": ref("visual"),
            "_interactOnlyWhenPlayerStopped": stopped, "_areaNumber": area, "_typeZone": type_zone}


def places(points, prefix="Slot"):
    return [obj(f"{prefix}{i}", pos=p, id=f"{prefix.lower()}{i}") for i, p in enumerate(points)]


def place_refs(n, prefix="Slot"):
    return [ref(f"{prefix.lower()}{i}") for i in range(n)]


def count_label(pos, initial):
    return world_canvas("CountLabel", pos, (240, 90), [
        rect("Back", (240, 90), comps=[comp("Image", {"color": "#00000088", "raycastTarget": False})]),
        text("Count", initial, (240, 90), 64, comp_id="countText"),
    ], rot=(50, 0, 0))


def write(path, root):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"root": root}, f, indent=2)
        f.write("\n")


# ------------------------------------------------------------------------------------------
# Templates of the zones that purchases spawn. Each faces -z (towards the entrance and the
# camera); the player's pad is at the origin and the furniture stands behind it.

def shelf_template(colour):
    c = COLOURS[colour]
    rows = [0.55, 1.1, 1.65]
    cols = [-1.05, -0.35, 0.35, 1.05]
    pts = [(x, y + 0.02, 1.85) for y in rows for x in cols]
    furniture = obj("Shelf", pos=(0, 0, 1.9), children=[
        shape("Frame", (0, 1.1, 0.3), (3.0, 2.2, 0.15), "#C89B6D", solid=True, carve=True),
        shape("SideL", (-1.45, 1.1, 0), (0.1, 2.2, 0.8), "#B5865A"),
        shape("SideR", (1.45, 1.1, 0), (0.1, 2.2, 0.8), "#B5865A"),
        shape("Board0", (0, 0.5, 0), (2.8, 0.06, 0.75), c["light"]),
        shape("Board1", (0, 1.05, 0), (2.8, 0.06, 0.75), c["light"]),
        shape("Board2", (0, 1.6, 0), (2.8, 0.06, 0.75), c["light"]),
        shape("Base", (0, 0.12, 0), (2.9, 0.24, 0.8), "#B5865A", solid=True, carve=True),
        shape("Sign", (0, 2.45, 0.25), (1.6, 0.4, 0.08), c["hex"]),
    ])
    root = obj(f"Shelf{colour}", comps=[
        comp("StorageZone", dict(zone_base(1, c["shelf"]), **{
            "PortableType": c["toy"], "_places": place_refs(len(pts)), "_timeToPut": 0.15,
            "_canPlayerPutHere": True, "_timeToTake": 0.3, "_canPlayerTakeHere": False,
            "_itemsCountText": ref("countText")})),
        comp("ShelfMarker", {"_pointToPickFromBot": ref("customerPoint")}),
    ] + trigger((2.4, 1, 2.4)), children=[
        zone_visual(c["light"], rim=c["hex"]),
        furniture,
        obj("Slots", children=places(pts)),
        obj("CustomerPoint", pos=(2.0, 0, 0.9), id="customerPoint"),
        count_label((0, 2.9, 2.0), "0/12"),
    ])
    write(f"templates/shop/zones/Shelf{colour}.json", root)


def line_template(colour):
    """A production line (`ConveyorREF`): the belt where the toys are made and the worker who
    puts them together, the basket zone that takes finished toys and the terminal zone where
    the toy is chosen. Toys ride from the machine at the back (+z) towards the basket at the
    front."""
    c = COLOURS[colour]
    pts = [(x, 0.45 + 0.3 * layer, z) for layer in range(2) for z in (-0.25, 0.25) for x in (-0.25, 0.25)]
    # The toys' carrier moves along its own -x, turned so that is the belt's way to the basket.
    line_frame = obj("LineFrame", pos=(0, 0.74, 0), rot=(0, -90, 0), children=[
        obj("InvisibleToysLine", id="toysLine"),
    ])
    belt = obj("Belt", pos=(0, 0, 5.6), children=[
        shape("Frame", (0, 0.35, 0), (1.3, 0.7, 6.0), "#5B6470", solid=True, carve=True),
        obj("Surface", pos=(0, 0.72, 0), rot=(0, 90, 0), scale=(6.0, 0.04, 1.0), comps=[
            comp("MeshRenderer", {"primitive": "Box", "color": "#FFFFFF", "texture": {"asset": "sprites/production/Belt"},
                                  "textureScale": [1, 6]}, id="beltRenderer")]),
        shape("RailL", (-0.6, 0.8, 0), (0.1, 0.14, 6.0), c["hex"]),
        shape("RailR", (0.6, 0.8, 0), (0.1, 0.14, 6.0), c["hex"]),
    ])
    machine = obj("Machine", pos=(0, 0, 9.2), children=[
        shape("Body", (0, 0.9, 0), (2.0, 1.8, 1.4), c["hex"], solid=True, carve=True),
        shape("Hopper", (0, 2.05, 0), (1.2, 0.5, 1.0), "#DDE2E8"),
        shape("Lamp", (0.7, 1.95, -0.72), (0.25, 0.25, 0.05), "#FFFFFF"),
        shape("Mouth", (0, 0.95, -0.71), (0.9, 0.5, 0.04), "#23272E"),
    ])
    production = obj("Production", comps=[comp("ConveyorProducting", {
        "_invisibleToysLine": ref("toysLine"), "_spawnPoint": ref("spawnPoint"), "_assemblyPoint": ref("assemblyPoint"),
        "_beltMeshRenderer": ref("beltRenderer"), "_basketToPut": ref("basketZone"), "_assemblyWorker": ref("worker"),
        "_assemblyDelay": 1.5, "_productionDelay": 3.0, "_lineSpeed": 0.75}, id="producting")], children=[
        line_frame,
        obj("SpawnPoint", pos=(0, 0.74, 8.3), id="spawnPoint"),
        obj("AssemblyPoint", pos=(0, 0.74, 5.0), id="assemblyPoint"),
        {"template": "templates/production/AssemblyWorker.json", "id": "worker", "name": "AssemblyWorker",
         "transform": {"position": [-1.25, 0, 5.0], "rotation": [0, 90, 0]}},
    ])
    # The basket zone's origin is where a carrier stands to take from it: the pad in front of the
    # box, clear of the box's carving.
    pad = 1.2
    basket = obj("Basket", pos=(0, 0, 1.8 - pad), comps=[
        comp("StorageZone", dict(sub_zone_base("basket"), **{"_areaNumber": 1, "_typeZone": c["basket"],
            "PortableType": c["toy"], "_places": place_refs(len(pts)), "_timeToPut": 0.2,
            "_canPlayerPutHere": False, "_timeToTake": 0.2, "_canPlayerTakeHere": True,
            "_itemsCountText": ref("countText")}), id="basketZone"),
        comp("ToyBasketMarker", {}),
    ] + sub_trigger("basket", (2.4, 1, 2.4)), children=[
        sub_zone_visual("basket", c["light"], c["hex"]),
        obj("Box", pos=(0, 0, pad), children=[
            shape("Bottom", (0, 0.3, 0), (1.3, 0.1, 1.3), c["hex"], solid=True, carve=True),
            shape("WallF", (0, 0.55, -0.62), (1.3, 0.5, 0.06), c["hex"]),
            shape("WallB", (0, 0.55, 0.62), (1.3, 0.5, 0.06), c["hex"]),
            shape("WallL", (-0.62, 0.55, 0), (0.06, 0.5, 1.3), c["hex"]),
            shape("WallR", (0.62, 0.55, 0), (0.06, 0.5, 1.3), c["hex"]),
            shape("Legs", (0, 0.12, 0), (1.1, 0.24, 1.1), "#5B6470"),
        ]),
        obj("Slots", pos=(0, 0, pad), children=places(pts)),
        count_label((0, 1.9, pad), "0/8"),
    ])
    first_toy = {"Blue": "BlueTeddy", "Red": "RedTeddy", "Green": "GreenTeddy", "Yellow": "YellowTeddy",
                 "Purple": "PurpleBear"}[colour]
    terminal = obj("Terminal", pos=(2.7, 0, 0.6), comps=[
        comp("PopupZone", dict(sub_zone_base("terminal"), **{"_areaNumber": 1, "_typeZone": "Default",
                                                             "_popupZoneType": "ConstructorZone"}), id="terminalZone"),
    ] + sub_trigger("terminal", (1.8, 1, 1.8)), children=[
        sub_zone_visual("terminal", c["light"], "#FFFFFF", size=1.8),
        shape("Kiosk", (0, 0.7, 1.2), (0.9, 1.4, 0.4), "#4A5260", solid=True, carve=True),
        shape("Screen", (0, 1.15, 0.98), (0.7, 0.45, 0.04), c["hex"]),
        # Lit while a toy of this colour is on sale for what the player has.
        obj("Highlight", id="bounds", active=False, children=[
            shape("Ring", (0, 0.05, 0), (2.2, 0.03, 2.2), "#FFE14D", prim="Cylinder"),
        ]),
        world_canvas("ToySign", (0, 2.25, 1.2), (160, 160), [
            rect("Back", (160, 160), comps=[comp("Image", {"sprite": {"asset": "sprites/Circle"}, "color": "#FFFFFFDD",
                                                           "raycastTarget": False})]),
            rect("Icon", (130, 130), comps=[
                comp("Image", {"sprite": {"asset": f"sprites/toys/{first_toy}"}, "raycastTarget": False,
                               "preserveAspect": True}, id="toyImage"),
                comp("TweenAnimation", {"animationType": "PunchScale", "endValue": [0.15, 0.15, 0.15], "duration": 1.0,
                                        "vibrato": 2, "loops": -1, "autoPlay": False})]),
        ], rot=(30, 0, 0)),
        # The hint before the first start: an arrow bobbing over the pad.
        obj("StartArrow", id="arrow", active=False, pos=(0, 2.2, 0), comps=[
            comp("TweenAnimation", {"animationType": "LocalMove", "endValue": [0, 0.4, 0], "isRelative": True,
                                    "duration": 0.6, "loops": -1, "loopType": "Yoyo", "easeType": "InOutSine"})],
             children=[
                shape("Shaft", (0, 0.35, 0), (0.22, 0.6, 0.22), "#FFE14D"),
                shape("HeadL", (-0.14, 0.0, 0), (0.16, 0.5, 0.2), "#FFE14D", rot=(0, 0, 35)),
                shape("HeadR", (0.14, 0.0, 0), (0.16, 0.5, 0.2), "#FFE14D", rot=(0, 0, -35)),
            ]),
    ])
    root = obj(f"Line{colour}", comps=[
        comp("ConveyorREF", {"_zoneVisual": ref("lineVisual"), "_interactOnlyWhenPlayerStopped": False,
                             "_areaNumber": 1, "_typeZone": "Conveyor" + colour,
                             "_terminalZone": ref("terminalZone"), "_basketZone": ref("basketZone"),
                             "_portableTypeToProduct": c["toy"], "_conveyorProducting": ref("producting"),
                             "_visualBounds": ref("bounds"), "_toyImage": ref("toyImage"),
                             "_availibleColor": "#FFE14D", "_startProductionArrow": ref("arrow")}),
    ], children=[
        obj("Visual", comps=[comp("ZoneVisual", {}, id="lineVisual")], children=[belt, machine]),
        production, basket, terminal,
    ])
    write(f"templates/shop/zones/Line{colour}.json", root)


def sub_zone_base(prefix, stopped=False):
    return {"_layerTrigger": ref(prefix + "Trigger"), "_zoneVisual": ref(prefix + "Visual"),
            "_interactOnlyWhenPlayerStopped": stopped}


def sub_trigger(prefix, size, centre=(0, 0.5, 0)):
    return [
        comp("BoxCollider", {"isTrigger": True, "size": list(size), "center": list(centre)}),
        comp("LayerTrigger", {"layers": {"value": PLAYER_LAYER_MASK}}, id=prefix + "Trigger"),
    ]


def sub_zone_visual(prefix, pad_colour, rim, size=2.4):
    return obj("Visual", comps=[comp("ZoneVisual", {"_visualBounds": ref(prefix + "Pad")}, id=prefix + "Visual")], children=[
        obj("Pad", id=prefix + "Pad", children=[
            shape("Rim", (0, 0.02, 0), (size, 0.04, size), rim),
            shape("Fill", (0, 0.03, 0), (size - 0.3, 0.04, size - 0.3), pad_colour),
        ]),
    ])


def cash_template():
    pts = [(x, 1.02 + 0.07 * i, 1.55) for x in (-0.95, -0.55) for i in range(10)]
    counter = obj("Counter", pos=(0, 0, 1.6), children=[
        shape("Body", (0, 0.48, 0), (2.8, 0.96, 0.9), "#C89B6D", solid=True, carve=True),
        shape("Top", (0, 0.98, 0), (2.9, 0.06, 1.0), "#8C5E3C"),
        shape("Till", (0.6, 1.2, 0), (0.8, 0.4, 0.6), "#3B4048"),
        shape("Screen", (0.6, 1.55, 0.1), (0.6, 0.35, 0.06), "#49D17D", rot=(-20, 0, 0)),
        shape("Drawer", (0.6, 1.05, -0.32), (0.7, 0.12, 0.06), "#F2C230"),
    ])
    # The marker pops the sign in by scaling it from 0 to 1, then plays its punch: so the sign is
    # the one inside the canvas (the canvas is scaled down to metres), and the punch waits for
    # the marker, or it would shake a sign of no size.
    popup = world_canvas("FullCashSign", (0, 2.6, 1.6), (260, 110), [
        rect("FullCashPopup", (260, 110), id="fullPopup", active=False, comps=[
            comp("Image", {"color": "#E5484D"}),
            comp("TweenAnimation", {"animationType": "PunchScale", "endValue": [0.2, 0.2, 0.2],
                                    "duration": 0.8, "loops": -1, "autoPlay": False})], children=[
            text("Label", "FULL", (260, 110), 72),
        ]),
    ], rot=(40, 0, 0))
    root = obj("CashMachine", comps=[
        comp("StorageZone", dict(zone_base(1, "CashMachine"), **{
            "PortableType": "Money", "_places": place_refs(len(pts)), "_timeToPut": 0.1,
            "_canPlayerPutHere": False, "_timeToTake": 0.05, "_canPlayerTakeHere": True}), id="cashZone"),
        comp("CashMachineMarker", {"_pointToPickFromBot": ref("customerPoint"), "_cashMachineZone": ref("cashZone"),
                                   "_cashierStandPoint": ref("cashierPoint"), "_fullCashPopup": ref("fullPopup")}),
    ] + trigger((2.4, 1, 2.4)), children=[
        zone_visual("#CDEFD8", rim="#3FB55E"), counter,
        obj("Slots", children=places(pts)),
        obj("CustomerPoint", pos=(0, 0, 3.1), id="customerPoint"),
        obj("CashierPoint", pos=(-0.6, 0, 0.5), id="cashierPoint"),
        popup,
    ])
    write("templates/shop/zones/CashMachine.json", root)


def money_template():
    pts = [(x, 0.86 + 0.07 * i, 0.0) for x in (-0.3, 0.3) for i in range(8)]
    root = obj("MoneySpawner", comps=[
        comp("MoneySpawnerZone", dict(zone_base(1, "Default"), **{
            "PortableType": "Money", "_places": place_refs(len(pts)), "_timeToPut": 0.1,
            "_canPlayerPutHere": False, "_timeToTake": 0.05, "_canPlayerTakeHere": True,
            "_incomeCount": 2, "_delayToIncome": 6.0, "_moneySpawnPoint": ref("spawnPoint"),
            "_filledImage": ref("fill")})),
    ] + trigger((2.4, 1, 2.4)), children=[
        zone_visual("#CDEFD8", rim="#2E8B57"),
        obj("Safe", pos=(0, 0, 1.7), children=[
            shape("Body", (0, 0.8, 0), (1.6, 1.6, 1.1), "#2E8B57", solid=True, carve=True),
            shape("Door", (0, 0.8, -0.56), (1.2, 1.2, 0.04), "#3FB55E"),
            shape("Dial", (0, 0.9, -0.6), (0.4, 0.06, 0.4), "#F2C230", prim="Cylinder", rot=(90, 0, 0)),
        ]),
        shape("Tray", (0, 0.4, 0.35), (1.2, 0.8, 0.7), "#C89B6D", solid=True),
        obj("Slots", pos=(0, 0, 0.35), children=places(pts)),
        obj("SpawnPoint", pos=(0, 1.0, 1.1), id="spawnPoint"),
        world_canvas("Timer", (0, 2.1, 1.7), (120, 120), [
            rect("Back", (120, 120), comps=[comp("Image", {"sprite": {"asset": "sprites/Circle"},
                                                             "color": "#00000066", "raycastTarget": False})]),
            rect("Fill", (120, 120), comps=[comp("Image", {"sprite": {"asset": "sprites/Circle"}, "color": "#F2C230",
                                                             "type": "Filled", "fillMethod": "Radial360",
                                                             "fillOrigin": 2, "fillAmount": 0,
                                                             "raycastTarget": False}, id="fill")]),
            text("Sign", "$", (120, 120), 70, "#2E8B57"),
        ], rot=(40, 0, 0)),
    ])
    write("templates/shop/zones/MoneySpawner.json", root)


def gift_template():
    pts = [(x, 1.0, 1.6) for x in (-0.9, -0.3, 0.3, 0.9)]
    root = obj("GiftTable", comps=[
        comp("GiftsZone", dict(zone_base(2, "GiftBox"), **{
            "PortableType": "GiftBox", "_places": place_refs(len(pts)), "_timeToPut": 0.2,
            "_canPlayerPutHere": False, "_timeToTake": 0.3, "_canPlayerTakeHere": False,
            "_standPoint": ref("standPoint"), "_pickUpPoint": ref("pickUpPoint"),
            "_giftBoxPoint": ref("boxPoint"), "_giftBoxPref": {"template": "templates/GiftBox.json"},
            "_confettiParticle": ref("confetti")})),
    ] + trigger((2.4, 1, 2.4)), children=[
        zone_visual("#FAD3E4", rim="#E85A9B"),
        obj("Table", pos=(0, 0, 1.6), children=[
            shape("Top", (0, 0.9, 0), (2.8, 0.1, 1.1), "#E85A9B", solid=True, carve=True),
            shape("Body", (0, 0.43, 0), (2.6, 0.86, 0.9), "#F7A8C9"),
            shape("Ribbon", (1.2, 1.05, 0.3), (0.3, 0.2, 0.3), "#F2C230", prim="Cylinder", rot=(0, 0, 90)),
            shape("BoxA", (-1.15, 1.12, 0.35), (0.35, 0.35, 0.35), "#9B59D0"),
            shape("BoxB", (-1.15, 1.4, 0.35), (0.2, 0.2, 0.2), "#3D7BEA"),
        ]),
        obj("Slots", children=places(pts)),
        obj("StandPoint", pos=(-0.6, 0, 0.5), id="standPoint"),
        obj("PickUpPoint", pos=(0, 0, 3.1), id="pickUpPoint"),
        obj("BoxPoint", pos=(0, 0.95, 1.6), id="boxPoint"),
        obj("Confetti", pos=(0, 1.4, 1.6), comps=[comp("ParticleSystem", {
            "playOnAwake": False, "looping": False, "duration": 0.4, "startLifetime": 1.0, "startSpeed": 3.5,
            "startSize": 0.1, "startColor": "#F2C230", "rateOverTime": 0, "burstCount": 40,
            "maxParticles": 60, "gravityModifier": 0.6}, id="confetti")]),
    ])
    write("templates/shop/zones/GiftTable.json", root)


def worker_template(name, shirt):
    root = obj(name, comps=[comp("NavMeshAgent", {"speed": 3.0, "acceleration": 12, "radius": 0.35, "height": 1.8,
                                                   "stoppingDistance": 0.05})], children=[
        shape("Legs", (0, 0.35, 0), (0.45, 0.35, 0.45), "#3A4A6B", prim="Capsule"),
        shape("Body", (0, 1.05, 0), (0.6, 0.45, 0.45), shirt, prim="Capsule"),
        shape("Head", (0, 1.7, 0), (0.42, 0.42, 0.42), "#F1C7A5", prim="Sphere"),
        shape("Cap", (0, 1.92, -0.05), (0.44, 0.12, 0.44), shirt, prim="Cylinder"),
    ])
    write(f"templates/shop/{name}.json", root)


def spawner_template(name, kind, area):
    """The zone a hire spawns: no pad of its own, it brings its character and goes."""
    fields = dict(zone_base(area, "Cashier" if kind != "carrier" else "Carrier"))
    fields.pop("_layerTrigger")
    if kind == "carrier":
        comps = [comp("InstantBotSpawnerAfterBuy", dict(fields, _spawnPoint=ref("spawnPoint")))]
    else:
        worker = "Cashier" if kind == "cashier" else "GiftPacker"
        comps = [comp("InstantWorkerSpawner", dict(fields, _spawnPoint=ref("spawnPoint"),
                                                   _worker=tpl(f"templates/shop/{worker}.json")))]
    root = obj(name, comps=comps, children=[
        obj("Visual", comps=[comp("ZoneVisual", {}, id="visual")]),
        obj("SpawnPoint", id="spawnPoint"),
    ])
    write(f"templates/shop/zones/{name}.json", root)


def upgrade_zone_template():
    """The upgrade zone that its hidden buy zone spawns: standing on it opens the upgrades window;
    a green ring and arrow over it light up while some upgrade is affordable."""
    glow = obj("AbleToBuy", id="ableToBuy", active=False, children=[
        shape("Ring", (0, 0.05, 0), (2.7, 0.03, 2.7), "#49D17D", prim="Cylinder"),
        obj("Arrow", pos=(0, 2.2, 0), comps=[comp("TweenAnimation", {
            "animationType": "LocalMove", "endValue": [0, 0.35, 0], "isRelative": True, "duration": 0.6,
            "loops": -1, "loopType": "Yoyo", "easeType": "InOutSine"})], children=[
            shape("Shaft", (0, 0.35, 0), (0.25, 0.5, 0.25), "#49D17D"),
            shape("Head", (0, 0.0, 0), (0.6, 0.25, 0.6), "#49D17D", prim="Cylinder"),
        ]),
    ])
    root = obj("UpgradeZone", comps=[
        comp("PopupZone", dict(zone_base(1, "UpgradesZone"), _popupZoneType="UpgradeZone")),
        comp("UpgradeZoneVFX", {"_ableToBuyVFX": ref("ableToBuy")}),
    ] + trigger((2.4, 1, 2.4)), children=[zone_visual("#BDF5CF", rim="#49D17D"), glow])
    write("templates/shop/zones/UpgradeZone.json", root)


def fx_templates():
    write("templates/shop/SpawnBurst.json", obj("SpawnBurst", comps=[comp("ParticleSystem", {
        "duration": 0.6, "looping": False, "playOnAwake": True, "startLifetime": 0.9, "startSpeed": 5.0,
        "startSize": 0.25, "startColor": "#FFE066", "rateOverTime": 0, "burstCount": 40, "maxParticles": 60,
        "gravityModifier": 0.6})]))
    write("templates/shop/ZoneSpawnFX.json", obj("ZoneSpawnFX", comps=[comp("ZoneSpawnFX", {
        "_spawnFX": tpl("templates/shop/SpawnBurst.json"), "_deleteTime": 2.0})]))


SPAWNED = {
    "shelf": lambda z: f"templates/shop/zones/Shelf{z['colour']}.json",
    "line": lambda z: f"templates/shop/zones/Line{z['colour']}.json",
    "cash": lambda z: "templates/shop/zones/CashMachine.json",
    "money": lambda z: "templates/shop/zones/MoneySpawner.json",
    "gift": lambda z: "templates/shop/zones/GiftTable.json",
    "cashier": lambda z: "templates/shop/zones/CashierSpawner.json",
    "packer": lambda z: "templates/shop/zones/GiftPackerSpawner.json",
    "carrier": lambda z: "templates/shop/zones/CarrierSpawner.json",
    "upgrade": lambda z: "templates/shop/zones/UpgradeZone.json",
}

# A buy zone carries the type of the zone it makes: the purchase report names it with the count
# of that type ("BuyBlueShelf_1" for the first blue shelf).
BOUGHT_TYPE = {
    "shelf": lambda z: COLOURS[z["colour"]]["shelf"], "line": lambda z: COLOURS[z["colour"]]["basket"],
    "cash": lambda z: "CashMachine", "money": lambda z: "Default", "gift": lambda z: "GiftBox",
    "cashier": lambda z: "Cashier", "packer": lambda z: "Cashier", "carrier": lambda z: "Carrier",
    "upgrade": lambda z: "UpgradesZone", "area": lambda z: "Default",
}

CAPTION = {"shelf": "{colour} shelf", "line": "{colour} toys", "cash": "Cash desk", "money": "Money safe",
           "gift": "Gift table", "cashier": "Cashier", "packer": "Gift packer", "carrier": "Carrier",
           "upgrade": "Upgrades", "area": "New area"}


# ------------------------------------------------------------------------------------------
# The floor plan

def buy_zone(z, effector_id):
    i = z["pos"]
    caption = CAPTION[z["kind"]].format(colour=z.get("colour", ""))
    label = world_canvas("Label", (0, 0.08, 0), (220, 220), [
        rect("Coin", (56, 56), anchored=(-62, 18), comps=[comp("Image", {"sprite": {"asset": "sprites/Circle"},
                                                                        "color": "#F2C230", "raycastTarget": False})]),
        text("Price", str(z["price"]), (170, 110), 84 if z["price"] < 1000 else 62, anchored=(30, 15),
             comp_id=f"price{i}"),
        text("Caption", caption, (220, 60), 34, "#2C3E50", anchored=(0, -70)),
    ], extra=[comp("ContainerZoneVisual", {"_countText": ref(f"price{i}")}, id=f"label{i}")])
    # The button inside its canvas, as the till's sign: the zone scales it in to 1.
    ad = world_canvas("AdSign", (1.7, 0.9, 0.2), (130, 90), [
        rect("AdButton", (130, 90), active=False, id=f"ad{i}", comps=[
            comp("Image", {"color": "#F39C12"}, id=f"adImage{i}"),
            comp("Button", {"targetGraphic": ref(f"adImage{i}")}, id=f"adButton{i}"),
            comp("TweenAnimation", {"animationType": "PunchScale", "endValue": [0.15, 0.15, 0.15],
                                    "duration": 1.0, "loops": -1, "autoPlay": False})], children=[
            text("Label", "AD", (130, 90), 52),
        ]),
    ], rot=(45, 0, 0))
    fields = {"_layerTrigger": ref(f"trigger{i}"), "_zoneVisual": ref(f"visual{i}"),
              "_interactOnlyWhenPlayerStopped": True, "_areaNumber": z["area"],
              "_typeZone": BOUGHT_TYPE[z["kind"]](z), "PortableType": "Money", "_places": [ref(f"slot{i}")],
              "_timeToPut": 0.05,
              "_canPlayerPutHere": True, "_zoneCost": z["price"], "_containerZoneVisual": ref(f"label{i}"),
              "_zoneEffector": ref(effector_id), "_buyFromRewardButton": ref(f"adButton{i}"),
              "_needToShowNextZone": bool(z.get("show")), "_cameraScale": 45.0}
    active = not z.get("hidden") and not any(i in other.get("reveals", []) for other in ZONES)
    return obj(f"Buy{z['name']}", pos=(z["at"][0], 0, z["at"][1]), id=f"zone{i}", active=active, comps=[
        comp("BuyZoneREF", fields, id=f"buy{i}"),
        comp("BoxCollider", {"isTrigger": True, "size": [2.4, 1, 2.4], "center": [0, 0.5, 0]}),
        comp("LayerTrigger", {"layers": {"value": PLAYER_LAYER_MASK}}, id=f"trigger{i}"),
    ], children=[
        obj("Visual", comps=[comp("ZoneVisual", {"_visualBounds": ref(f"pad{i}")}, id=f"visual{i}")], children=[
            obj("Pad", id=f"pad{i}", children=[
                shape("Rim", (0, 0.02, 0), (2.4, 0.04, 2.4), "#FFFFFF"),
                shape("Fill", (0, 0.03, 0), (2.1, 0.04, 2.1), "#9ADBA8"),
            ]),
        ]),
        label, ad,
        obj("Slot", pos=(0, 0.3, 0), id=f"slot{i}"),
    ])


def bin_zone(z):
    i = z["pos"]
    return obj("WasteBin", pos=(z["at"][0], 0, z["at"][1]), id=f"zone{i}", active=False, comps=[
        comp("WasteBinZone", {"_layerTrigger": ref(f"trigger{i}"), "_zoneVisual": ref(f"visual{i}"),
                              "_areaNumber": 1, "_typeZone": "Default", "PortableType": "Any",
                              "_places": [ref(f"slot{i}")], "_timeToPut": 0.1, "_canPlayerPutHere": True},
             id=f"bin{i}"),
        comp("BoxCollider", {"isTrigger": True, "size": [2.0, 1, 2.0], "center": [0, 0.5, 0]}),
        comp("LayerTrigger", {"layers": {"value": PLAYER_LAYER_MASK}}, id=f"trigger{i}"),
    ], children=[
        obj("Visual", comps=[comp("ZoneVisual", {"_visualBounds": ref(f"pad{i}")}, id=f"visual{i}")], children=[
            obj("Pad", id=f"pad{i}", children=[
                shape("Rim", (0, 0.02, 0), (2.0, 0.04, 2.0), "#FFFFFF"),
                shape("Fill", (0, 0.03, 0), (1.7, 0.04, 1.7), "#C9CED6"),
            ]),
        ]),
        obj("Bin", pos=(0, 0, 1.3), children=[
            shape("Can", (0, 0.5, 0), (0.9, 0.5, 0.9), "#6C7A89", prim="Cylinder", solid=True, carve=True),
            shape("Rim", (0, 1.0, 0), (1.0, 0.05, 1.0), "#3B4048", prim="Cylinder"),
            shape("Mark", (0, 0.55, -0.46), (0.35, 0.35, 0.02), "#FFFFFF"),
        ]),
        obj("Slot", pos=(0, 1.0, 1.3), id=f"slot{i}"),
    ])


def upgrade_station():
    return obj("UpgradeStation", pos=(-12.8, 0, -9), active=False, id="upgradeStation", children=[
        shape("Desk", (0, 0.5, 1.4), (2.0, 1.0, 0.8), "#34495E", solid=True, carve=True),
        shape("Arrow", (0, 1.5, 1.4), (0.5, 0.8, 0.2), "#49D17D"),
        shape("ArrowHead", (0, 2.05, 1.4), (0.8, 0.35, 0.2), "#49D17D"),
    ])


def partition(area, z_front, z_back, colour):
    """What stands in the way until the area opens: a grey floor over the area and a fence
    along its front edge."""
    depth = z_back - z_front
    return obj(f"Locked{area}", id=f"locked{area}", children=[
        shape("Floor", (0, 0.012, (z_front + z_back) / 2), (30, 0.02, depth), "#A7ACB3"),
        shape("Fence", (0, 0.6, z_front), (30, 1.2, 0.3), "#7F8C8D", solid=True, carve=True),
        shape("FenceTop", (0, 1.25, z_front), (30, 0.1, 0.4), colour),
    ])


def layout():
    areas = {}
    for number, z0, z1, tint in AREAS:
        children = [shape("Floor", (0, 0.006, (z0 + z1) / 2), (29.6, 0.012, z1 - z0), tint),
                    obj("BoosterSpots", children=[
                        obj(f"Spot{k}", pos=(x, 0, zz), comps=[comp("InGameBoosterPlace", {"_areaNumber": number},
                                                                    id=f"spot{number}_{k}")])
                        for k, (x, zz) in enumerate(BOOSTER_SPOTS[number])]),
                    obj("Effectors", children=[]), obj("BuyZones", children=[])]
        areas[number] = obj(f"Area{number}", id=f"area{number}", active=number == 1,
                            pos=(0, 0, 0), comps=[comp("NewArea", {"_areaNumber": number})], children=children)

    def section(number, name):
        found = next(c for c in areas[number]["children"] if c["name"] == name)
        found.setdefault("children", [])
        return found

    zone_refs = []
    for z in ZONES:
        i = z["pos"]
        assert i == len(zone_refs), f"position {i} out of order"
        if z["kind"] == "bin":
            section(1, "BuyZones")["children"].append(bin_zone(z))
            zone_refs.append(ref(f"bin{i}"))
            continue
        effector_id = f"effector{i}"
        show, hide = [], []
        if z["kind"] == "area":
            show.append(ref(f"area{z['opens']}"))
            hide.append(ref(f"locked{z['opens']}"))
        if z["kind"] == "upgrade":
            show.append(ref("upgradeStation"))
        show += [ref(f"zone{r}") for r in z.get("reveals", [])]
        fields = {"_zoneToSpawn": tpl(SPAWNED[z["kind"]](z)) if z["kind"] in SPAWNED else None,
                  "_objectsToShow": show, "_objectsToHide": hide, "_zoneSpawnFX": tpl("templates/shop/ZoneSpawnFX.json")}
        section(z["area"], "Effectors")["children"].append(obj(
            f"{z['name']}Effector", pos=(z["at"][0], 0, z["at"][1]), id=effector_id,
            comps=[comp("BuyZoneEffector", fields)]))
        section(z["area"], "BuyZones")["children"].append(buy_zone(z, effector_id))
        zone_refs.append(ref(f"buy{i}"))

    section(1, "Effectors")["children"].append(upgrade_station())
    root = obj("ShopLayout", children=[
        obj("Zones", id="zonesRoot", active=True, comps=[comp("ZonesCompositeRoot", {"_zones": zone_refs})]),
        obj("Areas", children=[areas[n] for n, *_ in AREAS]),
        obj("Partitions", children=[partition(n, z0, z1, "#F2C230") for n, z0, z1, _ in AREAS if n > 1]),
        # The scene gives it the booster offers (`_boosters`).
        obj("FloorBoosters", comps=[comp("InGameBoosters", {
            "_minTimeDelay": FLOOR_BOOSTERS["minDelay"], "_maxTimeDelay": FLOOR_BOOSTERS["maxDelay"],
            "_timeToShowBooster": FLOOR_BOOSTERS["lifetime"],
            "_inGameBoostersPref": [tpl(f"templates/boosters/{k}.json") for k in FLOOR_BOOSTERS["kinds"]],
            "_newAreas": [ref(f"area{n}") for n, *_ in AREAS],
            "_boosterPlaces": [ref(f"spot{n}_{k}") for n in BOOSTER_SPOTS for k in range(len(BOOSTER_SPOTS[n]))]})]),
    ])
    write("templates/shop/Layout.json", root)


def table():
    rows = ["| position | area | buy zone | unlocks | reveals | price |", "|---|---|---|---|---|---|"]
    for z in ZONES:
        if z["kind"] == "bin":
            rows.append(f"| {z['pos']} | {z['area']} | `WasteBin` (not a buy zone) | the waste bin, switched on when the tutorial finishes | | |")
            continue
        what = CAPTION[z["kind"]].format(colour=z.get("colour", ""))
        if z["kind"] == "area":
            what = f"area {z['opens']} (its `NewArea`), the fence goes"
        extra = " (hidden: \"ShowZone\" 18)" if z["pos"] == 18 else (" (hidden: the tutorial)" if z["kind"] == "upgrade" else "")
        reveals = ", ".join(str(r) for r in z["reveals"])
        rows.append(f"| {z['pos']} | {z['area']} | `Buy{z['name']}`{extra} | {what} | {reveals} | {z['price']} |")
    return "\n".join(rows)


def main():
    if "--table" in sys.argv:
        print(table())
        return
    for colour in COLOURS:
        shelf_template(colour)
        line_template(colour)
    cash_template()
    money_template()
    gift_template()
    worker_template("Cashier", "#3FB55E")
    worker_template("GiftPacker", "#E85A9B")
    spawner_template("CashierSpawner", "cashier", 1)
    spawner_template("GiftPackerSpawner", "packer", 2)
    spawner_template("CarrierSpawner", "carrier", 1)
    upgrade_zone_template()
    fx_templates()
    layout()


if __name__ == "__main__":
    main()
