#!/usr/bin/env python3
"""Writes the upgrades' scene data: the price and value of every level of each kind of row
(data/assets/upgrades/<UpgradeType>.json), the upgrades window with the player's two rows
(data/templates/ui/Upgrades.json) and the two rows every hired carrier adds
(data/templates/ui/CarrierUpgradeRows.json).

Saved games store one level per row ("Upgrades"); the level counts purchases, so lists below
may grow (a longer list raises the top), but an entry already shipped keeps its meaning.

Layout units are the canvas's 1080 x 1920 reference screen. The output is committed.

    tools/gen_upgrades.py [DATA_DIR]
"""
import json
import os
import sys

from gen_production_data import INK, image, rect, text

# kind -> (prices, values), level by level. The values start above the start values set on
# the player root (speed 5, stack 6) and the carriers (speed 2, stack 3); the carrier template
# has places for the largest stack here.
LEVELS = {
    "PlayerSpeed": ([50, 120, 250, 500, 900], [5.5, 6.0, 6.5, 7.0, 7.5]),
    "PlayerStack": ([60, 150, 300, 600, 1000], [8, 10, 12, 15, 18]),
    "CarrierSpeed": ([80, 200, 400, 800], [2.4, 2.8, 3.2, 3.6]),
    "CarrierStack": ([100, 250, 500, 900, 1500], [4, 5, 6, 8, 10]),
}
ROW = (900, 170)
SPACING = 14
AVAILABLE = "#2FB84A"
UNAVAILABLE = "#A7ACB3"


def data_asset(kind):
    costs, values = LEVELS[kind]
    return {"type": "UpgradeData", "fields": {"_costsOnLevel": costs, "_valueOnLevel": values}}


def row(prefix, kind, title, y):
    """One row: its title and level on the left, the ad offer and the price button on the right."""
    p = prefix + kind
    icon = "»" if kind.endswith("Speed") else "+"
    buy = rect("BuyButton", (250, 120), (300, 0), oid=p + ".buy",
               comps=[image("sprites/chooser/Pill", UNAVAILABLE, cid=p + ".buyImage"),
                      {"type": "Button", "fields": {"targetGraphic": {"ref": p + ".buyImage"}}}],
               children=[rect("Coin", (56, 56), (-80, 0), comps=[image("sprites/Circle", "#F2C230", raycast=False)]),
                         rect("Cost", (170, 110), (30, 0), comps=[text("0", 56, cid=p + ".cost")])])
    ad = rect("AdButton", (170, 120), (80, 0), oid=p + ".ad", active=False,
              comps=[image("sprites/chooser/Pill", "#F39C12", cid=p + ".adImage"),
                     {"type": "Button", "fields": {"targetGraphic": {"ref": p + ".adImage"}}}],
              children=[rect("Label", (160, 110), comps=[text("AD", 56)])])
    return rect(kind, ROW, (0, y), comps=[
        image("sprites/chooser/Card", "#FFFFFF", raycast=False),
        {"type": "UpgradePanel", "fields": {
            "_upgradeData": {"asset": "upgrades/" + kind}, "_buyButton": {"ref": p + ".buy"},
            "_buyADSButton": {"ref": p + ".ad"}, "_costText": {"ref": p + ".cost"},
            "_upgradesCount": {"ref": p + ".level"}, "_upgradesObject": {"ref": p + ".title"},
            "_upgradeType": kind, "_unavialibleColor": UNAVAILABLE, "_avialibleColor": AVAILABLE}}],
        children=[
            rect("Icon", (120, 120), (-370, 0), comps=[image("sprites/Circle", "#CFE8FF", raycast=False)],
                 children=[rect("Glyph", (120, 120), comps=[text(icon, 72, INK)])]),
            rect("Title", (420, 60), (-90, 40), comps=[text(title, 38, "#8A7FA8", "MiddleLeft", cid=p + ".title")]),
            rect("Level", (420, 80), (-90, -22), comps=[text("Lvl.0", 52, INK, "MiddleLeft", cid=p + ".level")]),
            ad, buy])


def block(name, prefix, kinds, title, oid=None):
    height = len(kinds) * ROW[1] + (len(kinds) - 1) * SPACING
    top = height / 2 - ROW[1] / 2
    rows = [row(prefix, k, title, top - i * (ROW[1] + SPACING)) for i, k in enumerate(kinds)]
    return rect(name, (ROW[0], height), oid=oid, children=rows)


def window():
    content = {
        "id": "content", "name": "Content",
        "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                          "sizeDelta": [0, 0]}},
        "components": [{"type": "VerticalLayoutGroup", "fields": {"padding": {"top": 10, "bottom": 10, "left": 10,
                                                                              "right": 10}, "spacing": 30,
                                                                  "childControlWidth": False,
                                                                  "childAlignment": "UpperCenter"}},
                       {"type": "ContentSizeFitter"}],
        "children": [block("PlayerRows", "player.", ["PlayerSpeed", "PlayerStack"], "Player", oid="playerRows")],
    }
    rows = rect("RowList", (920, 1300), (0, -70),
                comps=[image(color=[0.23, 0.18, 0.36, 0.08]), {"type": "RectMask2D"},
                       {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "horizontal": False,
                                                         "vertical": True, "inertia": True}}],
                children=[content])
    panel = rect("Panel", (960, 1580), (0, -10), comps=[image("sprites/chooser/Panel", "#FFF6E3")], children=[
        rect("Title", (800, 110), (0, 700), comps=[text("UPGRADES", 66, INK)]),
        rect("ExitButton", (120, 120), (400, 705), oid="exit",
             comps=[image("sprites/Circle", "#E9504F", cid="exitImage"),
                    {"type": "Button", "fields": {"targetGraphic": {"ref": "exitImage"}}}],
             children=[rect("X", (120, 120), comps=[text("X", 62)])]),
        rows,
    ])
    root = rect("Upgrades", (0, 0), stretch=True, comps=[{"type": "UpgradeStatsPopup", "fields": {
        "_popupType": "UpgradeZone", "_exitButton": {"ref": "exit"}, "_playerUpgradePanel": {"ref": "playerRows"},
        "_carrierUpgradePanelPref": {"template": "templates/ui/CarrierUpgradeRows.json"},
        "_panelsContent": {"ref": "content"}}}],
        children=[rect("Dim", (0, 0), stretch=True, comps=[image(color=[0.05, 0.03, 0.12, 0.6])]), panel])
    # Closed, the window waits one screen below the canvas.
    root["transform"]["fields"]["anchoredPosition"] = [0, -1920]
    return {"root": root}


def carrier_rows():
    return {"root": block("CarrierRows", "carrier.", ["CarrierSpeed", "CarrierStack"], "Carrier")}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    files = [("assets/upgrades/%s.json" % k, data_asset(k)) for k in LEVELS]
    files += [("templates/ui/Upgrades.json", window()), ("templates/ui/CarrierUpgradeRows.json", carrier_rows())]
    for rel, content in files:
        path = os.path.join(data_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(content, f, indent=2, ensure_ascii=False)
            f.write("\n")
        print("wrote", rel)


if __name__ == "__main__":
    main()
