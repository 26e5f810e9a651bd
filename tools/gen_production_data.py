#!/usr/bin/env python3
"""Writes the toy chooser's scene data: the popup (data/templates/ui/ToyChooser.json) with one toy
button per toy, and the toy catalogue (data/templates/production/ToyCatalogue.json) with one
model of every toy.

The button list and the catalogue share one order, the toy ids: four toys per colour, blue 0-3,
red 4-7, green 8-11, yellow 12-15, purple 16-19 (the catalogue ends with TestToy). Saved games
store these ids ("BoughtToys"), so TOYS below may only ever be appended to.

Layout units are the canvas's 1080 x 1920 reference screen. Run it after changing TOYS or the
layout; the output is committed.

    tools/gen_toy_chooser.py [DATA_DIR]
"""
import json
import os
import re
import sys

# (toy name, colour, unlock cost), in toy id order.
TOYS = [
    ("BlueTeddy", "BlueToy", 0),
    ("Tobbin", "BlueToy", 150),
    ("Zellik", "BlueToy", 400),
    ("Hopwick", "BlueToy", 900),
    ("RedTeddy", "RedToy", 0),
    ("PinkHopwick", "RedToy", 250),
    ("Fennow", "RedToy", 600),
    ("PinkSquirrel", "RedToy", 1200),
    ("GreenTeddy", "GreenToy", 0),
    ("Grumbo", "GreenToy", 350),
    ("Wobblet", "GreenToy", 800),
    ("Quibb", "GreenToy", 1600),
    ("YellowTeddy", "YellowToy", 0),
    ("Pibbit", "YellowToy", 450),
    ("Drumlet", "YellowToy", 1000),
    ("YellowRabit", "YellowToy", 2000),
    ("PurpleBear", "PurpleToy", 0),
    ("PurpleZellik", "PurpleToy", 600),
    ("Nubbin", "PurpleToy", 1400),
    ("Twinkle", "PurpleToy", 2800),
]
TOY_TEMPLATE = "templates/toys/{}.json"
AFFORDABLE = "#FFE14D"
INK = "#3A2E5C"


def label(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", name)


def rect(name, size, pos=(0, 0), anchor=(0.5, 0.5), comps=None, children=None, oid=None, active=True, stretch=False):
    fields = {"sizeDelta": list(size), "anchoredPosition": list(pos)}
    if stretch:
        fields.update({"anchorMin": [0, 0], "anchorMax": [1, 1]})
    else:
        fields.update({"anchorMin": list(anchor), "anchorMax": list(anchor)})
    o = {"name": name, "transform": {"type": "RectTransform", "fields": fields}}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(sprite=None, color="#FFFFFF", cid=None, raycast=True, **extra):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    c = {"type": "Image", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def text(value, size, color="#FFFFFF", align="MiddleCenter", cid=None):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}}
    if cid:
        c["id"] = cid
    return c


def pulse(cid, play=False, punch=0.08, duration=0.9):
    return {
        "type": "TweenAnimation",
        "id": cid,
        "fields": {
            "animationType": "PunchScale",
            "endValue": [punch, punch, punch],
            "duration": duration,
            "vibrato": 2,
            "loops": -1,
            "autoPlay": play,
        },
    }


def toy_button(i, name, colour, cost):
    p = "toy{}".format(i)
    return rect(
        "Toy_" + name,
        (900, 200),
        oid=p,
        comps=[
            image("sprites/chooser/Card"),
            {"type": "Outline", "id": p + ".outline",
             "fields": {"enabled": False, "effectColor": "#FFFFFF", "effectDistance": [7, -7], "useGraphicAlpha": False}},
            {"type": "ToyButtonMover", "id": p + ".mover"},
            {
                "type": "ToyButton",
                "fields": {
                    "_toyName": name,
                    "_portableType": colour,
                    "_buttonMover": {"ref": p + ".mover"},
                    "_buyButton": {"ref": p + ".buy"},
                    "_isBought": False,
                    "_toyCost": cost,
                    "_outline": {"ref": p + ".outline"},
                    "_costText": {"ref": p + ".cost"},
                    "_costAnimatedObject": {"ref": p + ".costTag"},
                    "_adsFreeAnimatedObject": {"ref": p + ".adTag"},
                    "_availibleColor": AFFORDABLE,
                },
            },
        ],
        children=[
            rect("Picture", (180, 180), (-345, 0), comps=[image("sprites/toys/" + name, raycast=False, preserveAspect=True)]),
            rect("Name", (380, 90), (-60, 0), comps=[text(label(name), 46, INK, "MiddleLeft")]),
            rect("Owned", (260, 110), (300, 0), comps=[text("OWNED", 40, "#3FA34D")]),
            rect(
                "BuyButton",
                (260, 110),
                (300, 0),
                oid=p + ".buy",
                comps=[image("sprites/chooser/BuyButton", cid=p + ".buyImage"),
                       {"type": "ToyBuyButton", "fields": {"targetGraphic": {"ref": p + ".buyImage"}}}],
                children=[
                    rect("CostTag", (260, 110), comps=[pulse(p + ".costTag")],
                         children=[rect("Cost", (240, 100), comps=[text("FREE" if cost == 0 else str(cost), 50, cid=p + ".cost")])]),
                    rect("AdTag", (260, 110), active=False, comps=[pulse(p + ".adTag", play=True)],
                         children=[rect("AdBack", (250, 100), comps=[image("sprites/chooser/Pill", "#D94FD9", raycast=False)]),
                                   rect("AdText", (240, 100), comps=[text("WATCH AD", 38)])]),
                ],
            ),
        ],
    )


def chooser():
    buttons = [toy_button(i, n, c, cost) for i, (n, c, cost) in enumerate(TOYS)]
    list_view = rect(
        "ToyList",
        (920, 620),
        (0, -250),
        oid="list",
        comps=[image(color=[0.23, 0.18, 0.36, 0.08]), {"type": "RectMask2D"},
               {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "horizontal": False, "vertical": True, "inertia": True}}],
        children=[
            {
                "id": "content",
                "name": "Content",
                "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
                "components": [
                    {"type": "VerticalLayoutGroup", "fields": {"padding": {"top": 10, "bottom": 10}, "spacing": 14}},
                    {"type": "ContentSizeFitter"},
                ],
                "children": buttons,
            }
        ],
    )
    price = rect(
        "CostHolder",
        (320, 100),
        (0, 130),
        comps=[image("sprites/chooser/Pill", "#FFD23F", raycast=False), pulse("costHolderAnim", punch=0.18, duration=0.4),
               {"type": "ToyPriceView", "id": "priceView",
                "fields": {"_priceText": {"ref": "priceText"}, "_priceDifferenceTemplate": {"ref": "priceDiff"},
                           "_positiveDiff": "#2FB84A", "_negativeDiff": "#E0453A", "_costHolderAnim": {"ref": "costHolderAnim"}}}],
        children=[rect("Price", (300, 100), comps=[text("0", 60, INK, cid="priceText")])],
    )
    # The holder's pulse plays once per change, not forever.
    price["components"][1]["fields"].update({"loops": 1, "vibrato": 6})
    panel = rect(
        "Panel",
        (960, 1580),
        (0, -10),
        comps=[image("sprites/chooser/Panel", "#FFF6E3")],
        children=[
            rect("Title", (800, 110), (0, 700), comps=[text("TOY FACTORY", 66, INK)]),
            rect("ExitButton", (120, 120), (400, 705), oid="exit",
                 comps=[image("sprites/Circle", "#E9504F", cid="exitImage"), {"type": "Button", "fields": {"targetGraphic": {"ref": "exitImage"}}}],
                 children=[rect("X", (120, 120), comps=[text("X", 62)])]),
            rect("Stage", (400, 400), (0, 440), comps=[image("sprites/Circle", "#CFE8FF", raycast=False)],
                 children=[rect("Preview", (360, 360), comps=[image(None, raycast=False, cid="previewImage", preserveAspect=True),
                                                               {"type": "ToyPreview", "fields": {"_image": {"ref": "previewImage"}}}])]),
            rect("SellsFor", (400, 60), (0, 205), comps=[text("SELLS FOR", 34, "#8A7FA8")]),
            price,
            rect("PriceDiff", (300, 100), (0, 130), oid="priceDiffObject", active=False, comps=[text("+0", 56, cid="priceDiff")]),
            list_view,
            rect("WhiteBG", (700, 230), (0, -665), oid="whiteBG", active=False, comps=[image("sprites/chooser/StartGlow", "#FFE27A", cid="whiteBGImage", raycast=False)]),
            rect("StartButton", (600, 160), (0, -665), oid="start",
                 comps=[image("sprites/chooser/StartUnavailable", cid="startImage"),
                        {"type": "Button", "fields": {"targetGraphic": {"ref": "startImage"}, "interactable": False}}],
                 children=[rect("Label", (560, 150), comps=[text("START", 64)])]),
        ],
    )
    root = rect(
        "ToyChooser",
        (0, 0),
        oid="chooser",
        stretch=True,
        comps=[
            {
                "type": "ConstructorPopup",
                "fields": {
                    "_popupType": "ConstructorZone",
                    "_toyPriceView": {"ref": "priceView"},
                    "_startProductionButton": {"ref": "start"},
                    "_exitButton": {"ref": "exit"},
                    "_whiteBG": {"ref": "whiteBGImage"},
                    "_unavailibleSprite": {"asset": "sprites/chooser/StartUnavailable"},
                    "_availibleSprite": {"asset": "sprites/chooser/StartAvailable"},
                    "_toyButtons": [{"ref": "toy{}".format(i)} for i in range(len(TOYS))],
                },
            }
        ],
        children=[rect("Dim", (0, 0), stretch=True, comps=[image(color=[0.05, 0.03, 0.12, 0.6])]), panel],
    )
    # Closed, the popup waits one screen below the canvas.
    root["transform"]["fields"]["anchoredPosition"] = [0, -1920]
    return {"root": root}


def catalogue():
    models = []
    for i, (name, _, _) in enumerate(TOYS + [("TestToy", None, 0)]):
        models.append({"template": TOY_TEMPLATE.format(name), "id": "model{}".format(i), "name": name, "active": False,
                       "transform": {"position": [0, 0, 0]}})
    return {
        "root": {
            "name": "ToyCatalogue",
            # Out of sight below the shop floor: only copies of the models appear in the shop.
            "transform": {"position": [0, -20, 0]},
            "components": [{"type": "ChoosedToy", "fields": {"_toys": [{"ref": "model{}".format(i)} for i in range(len(models))]}}],
            "children": models,
        }
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    for rel, content in (("templates/ui/ToyChooser.json", chooser()), ("templates/production/ToyCatalogue.json", catalogue())):
        path = os.path.join(data_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(content, f, indent=2)
            f.write("\n")
        print("wrote", rel)


if __name__ == "__main__":
    main()
