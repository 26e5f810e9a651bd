#!/usr/bin/env python3
"""Writes the customer and the carrier: the templates data/templates/Customer.json and Carrier.json (a character built from
primitives with several shirts, trousers and shoes for its random outfit, a column of stack
slots in front of its hands, the sign above its head on a world-space canvas, its navigation
agent and its two machines), the bots' state machines (data/assets/animation/
CustomerMachine.json, CarrierMachine.json), the two unhappy faces it may leave with
(data/templates/customer/), the poses of its model (data/assets/animation/Customer*.json:
standing, walking, carrying, walking while carrying, chosen by "IsWalk" and "IsHold") and the
icons of the sign above its head, one RGBA PNG per kind a
customer asks for, named after the portable type (data/assets/sprites/indicators/<Kind>.png:
a teddy's head in the line's colour for each toy line, a wrapped box for the gift, a bill for
the cash desk) and the two faces.

Plain Python (zlib, struct, math); the files are committed and the build never runs it.

    tools/gen_customer.py [DATA_DIR]
"""
import json
import math
import os
import sys

from character_clips import STEP, carry_tracks, clip, pose_controller, swing, track
from gen_sprites import write_png

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SIZE = 64
SUPER = 3

LINES = {"YellowToy": (246, 200, 40), "RedToy": (230, 64, 58), "BlueToy": (52, 132, 230),
         "GreenToy": (70, 186, 84), "PurpleToy": (150, 84, 206)}
OUTLINE = (40, 36, 52)


def png(path, pixel):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPER):
                for sx in range(SUPER):
                    c = pixel((x + (sx + 0.5) / SUPER) / SIZE, (y + (sy + 0.5) / SUPER) / SIZE)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SUPER * SUPER
            alpha = acc[3] / n
            rgb = [int(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)]
            row.extend(bytes(rgb + [int(255 * alpha)]))
        rows.append(bytes(row))
    write_png(path, SIZE, SIZE, rows)


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def shade(rgb, f):
    return tuple(max(0, min(255, int(c * f))) for c in rgb)


def teddy(rgb):
    def pixel(x, y):
        parts = [(0.26, 0.27, 0.15), (0.74, 0.27, 0.15), (0.5, 0.56, 0.36)]
        if any(circle(x, y, cx, cy, r) for cx, cy, r in parts):
            if circle(x, y, 0.5, 0.68, 0.13):
                return shade(rgb, 1.35) + (255,)
            if circle(x, y, 0.38, 0.5, 0.05) or circle(x, y, 0.62, 0.5, 0.05) or circle(x, y, 0.5, 0.64, 0.045):
                return OUTLINE + (255,)
            if circle(x, y, 0.26, 0.27, 0.08) or circle(x, y, 0.74, 0.27, 0.08):
                return shade(rgb, 0.75) + (255,)
            return rgb + (255,)
        if any(circle(x, y, cx, cy, r + 0.04) for cx, cy, r in parts):
            return OUTLINE + (255,)
        return None
    return pixel


def gift(x, y):
    box = 0.14 <= x <= 0.86 and 0.36 <= y <= 0.9
    lid = 0.1 <= x <= 0.9 and 0.26 <= y <= 0.4
    bow = circle(x, y, 0.4, 0.18, 0.1) or circle(x, y, 0.6, 0.18, 0.1)
    if bow or lid or box:
        if abs(x - 0.5) < 0.07 or (lid and abs(y - 0.33) < 0.03) or bow:
            return (250, 214, 60, 255)
        return (226, 60, 90, 255) if box else (240, 90, 116, 255)
    if (0.1 <= x <= 0.9 and 0.22 <= y <= 0.94) or circle(x, y, 0.4, 0.18, 0.14) or circle(x, y, 0.6, 0.18, 0.14):
        return OUTLINE + (255,)
    return None


def cash(x, y):
    if 0.06 <= x <= 0.94 and 0.24 <= y <= 0.76:
        if not (0.1 <= x <= 0.9 and 0.28 <= y <= 0.72):
            return (28, 110, 50, 255)
        if circle(x, y, 0.5, 0.5, 0.15):
            return (250, 250, 240, 255) if not circle(x, y, 0.5, 0.5, 0.08) else (46, 160, 80, 255)
        return (86, 196, 110, 255)
    return None


def face(rgb, frown):
    def pixel(x, y):
        if not circle(x, y, 0.5, 0.5, 0.46):
            return None
        if not circle(x, y, 0.5, 0.5, 0.42):
            return OUTLINE + (255,)
        if circle(x, y, 0.36, 0.42, 0.06) or circle(x, y, 0.64, 0.42, 0.06):
            return OUTLINE + (255,)
        if frown and ((0.24 < x < 0.44 and abs((y - 0.28) - (x - 0.24) * 0.5) < 0.03) or
                      (0.56 < x < 0.76 and abs((y - 0.38) + (x - 0.56) * 0.5) < 0.03)):
            return OUTLINE + (255,)
        d = math.hypot(x - 0.5, y - 0.86)
        if 0.24 < d < 0.3 and y < 0.7:
            return OUTLINE + (255,)
        return rgb + (255,)
    return pixel


# ---- the customer ---------------------------------------------------------------------------

SLOTS = 11  # ten toys on the longest list and one gift box
SPACING = 0.6
SKIN = ["#F5C9A0", "#D9A27A", "#8D5A3B"]
SHIRTS = ["#E8473F", "#27AE60", "#F2994A", "#9B51E0", "#F2C94C"]
TROUSERS = ["#34495E", "#2F80ED", "#7F5539"]
SHOES = ["#1B1B1B", "#FFFFFF", "#EB5757"]
DARK = "#1B1B1B"
SWING = 26.0


def rect(name, size, pos, components, children=(), id=None, active=True):
    o = {"name": name, "transform": {"type": "RectTransform", "fields": {
        "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
        "sizeDelta": size, "anchoredPosition": pos}}, "components": components, "children": list(children)}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    return o


def image(sprite, color="#FFFFFF"):
    f = {"color": color, "raycastTarget": False}
    if sprite:
        f["sprite"] = {"asset": sprite}
    return {"type": "Image", "fields": f}


def emoji(name, sprite, color):
    card = rect("Face", [120, 120], [0, 0], [image(sprite)])
    canvas = {"name": "Card", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [120, 120]},
                                            "scale": [0.008, 0.008, 0.008]},
        "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}, {"type": "BillboardFX", "fields": {}},
                       {"type": "TweenAnimation", "fields": {"animationType": "LocalMove", "endValue": [0, 0.9, 0],
                                                             "isRelative": True, "duration": 1.2, "easeType": "OutQuad"}}],
        "children": [card]}
    return {"root": {"name": name, "components": [{"type": "ParticleSystem", "fields": {
        "duration": 0.6, "looping": False, "startLifetime": 0.8, "startSpeed": 2.0, "startSize": 0.12,
        "startColor": color, "rateOverTime": 0, "burstCount": 14, "maxParticles": 30, "gravityModifier": 0.4}}],
        "children": [canvas]}}


def walk_tracks(arms):
    tracks = [track("Model", "Position", [(0, [0, 0, 0]), (STEP / 4, [0, 0.07, 0]), (STEP / 2, [0, 0, 0]),
                                          (3 * STEP / 4, [0, 0.07, 0]), (STEP, [0, 0, 0])]),
              track("Model", "Rotation", [(0, [0, 0, 0]), (STEP / 4, [0, 0, 4]), (STEP / 2, [0, 0, 0]),
                                          (3 * STEP / 4, [0, 0, -4]), (STEP, [0, 0, 0])])]
    if arms:
        tracks += [swing("Model/LeftArm", SWING, True), swing("Model/RightArm", SWING, False)]
    return tracks


def mesh(name, primitive, pos, scale, color, active=True, id=None):
    o = {"name": name, "transform": {"position": pos, "scale": scale},
         "components": [{"type": "MeshRenderer", "fields": {"primitive": primitive, "color": color}}]}
    if not active:
        o["active"] = False
    if id:
        o["id"] = id
    return o


def node(name, pos, children, id=None, active=True):
    o = {"name": name, "transform": {"position": pos}, "children": children}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    return o


def customer():
    shirts = [mesh(f"Shirt{i}", "Capsule", [0, 0.95, 0], [0.6, 0.42, 0.42], c, active=i == 0, id=f"shirt{i}")
              for i, c in enumerate(SHIRTS)]
    pants = [node(f"Pants{i}", [0, 0, 0], [
        mesh("Hips", "Box", [0, 0.66, 0], [0.5, 0.18, 0.36], c),
        mesh("LeftLeg", "Box", [0.13, 0.34, 0], [0.19, 0.56, 0.21], c),
        mesh("RightLeg", "Box", [-0.13, 0.34, 0], [0.19, 0.56, 0.21], c)], id=f"pants{i}", active=i == 0)
        for i, c in enumerate(TROUSERS)]
    shoes = [node(f"Shoes{i}", [0, 0, 0], [
        mesh("Left", "Box", [0.13, 0.04, 0.04], [0.21, 0.08, 0.3], c),
        mesh("Right", "Box", [-0.13, 0.04, 0.04], [0.21, 0.08, 0.3], c)], id=f"shoes{i}", active=i == 0)
        for i, c in enumerate(SHOES)]
    skin = SKIN[0]

    def arm(side, x):
        return node(side + "Arm", [x, 1.3, 0], [
            mesh("Arm", "Box", [0, -0.25, 0], [0.13, 0.5, 0.13], skin),
            mesh("Hand", "Sphere", [0, -0.54, 0], [0.15, 0.15, 0.15], skin)])

    model = node("Model", [0, 0, 0], shirts + pants + shoes + [
        mesh("Head", "Sphere", [0, 1.58, 0], [0.44, 0.44, 0.44], skin),
        mesh("Hair", "Sphere", [0, 1.68, -0.04], [0.46, 0.3, 0.44], "#5B3A29"),
        mesh("LeftEye", "Sphere", [0.09, 1.6, 0.2], [0.07, 0.07, 0.07], DARK),
        mesh("RightEye", "Sphere", [-0.09, 1.6, 0.2], [0.07, 0.07, 0.07], DARK),
        arm("Left", 0.38), arm("Right", -0.38)])
    body = {"name": "Body", "components": [
        {"type": "Animator", "id": "pose", "fields": {"controller": {"asset": "animation/CustomerAnimator"}}},
        {"type": "AnimatorStates", "id": "poseStates", "fields": {"_animator": {"ref": "pose"}, "_navMeshAgent": {"ref": "agent"}}},
        {"type": "ClothesChooser", "id": "clothes", "fields": {
            "_shirts": [{"ref": f"shirt{i}"} for i in range(len(SHIRTS))],
            "_pants": [{"ref": f"pants{i}"} for i in range(len(TROUSERS))],
            "_shoes": [{"ref": f"shoes{i}"} for i in range(len(SHOES))]}}],
        "children": [model]}
    slots = [{"id": f"slot{i}", "name": f"Slot{i}", "transform": {"position": [0, round(i * SPACING, 3), 0]}}
             for i in range(SLOTS)]
    bubble = rect("Holder", [150, 110], [0, 0], [image("sprites/Circle", "#FFFFFFE6")], [
        rect("Wanted", [80, 80], [-30, 0], [image("sprites/indicators/RedToy")], id="wanted"),
        rect("Count", [90, 70], [38, 0], [{"type": "Text", "fields": {
            "color": "#2D2D3A", "raycastTarget": False, "text": "0/1", "fontSize": 44,
            "alignment": "MiddleCenter"}}], id="count"),
        rect("Gift", [90, 90], [0, 0], [image("sprites/indicators/GiftBox")], id="gift", active=False),
        rect("Cash", [100, 100], [0, 0], [image("sprites/indicators/Cash")], id="cash", active=False)],
        id="holder")
    # A canvas root is placed by its transform alone: an anchored position would override it.
    sign = {"name": "Indicator", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [160, 120]},
                                               "position": [0, 2.45, 0], "scale": [0.008, 0.008, 0.008]},
        "components": [
            {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
            {"type": "BillboardFX", "fields": {}},
            {"type": "CustomerIndicators", "id": "sign", "fields": {
                "_indicatorsHolder": {"ref": "holder"}, "_currentItemInShopList": {"ref": "wanted"},
                "_cashOut": {"ref": "cash"}, "_giftZone": {"ref": "gift"}, "_currentItemsText": {"ref": "count"},
                "_emoji": [{"template": "templates/customer/EmojiAngry.json"},
                           {"template": "templates/customer/EmojiSad.json"}]}}],
        "children": [bubble]}
    root = {"name": "Customer", "components": [
        {"type": "NavMeshAgent", "id": "agent", "fields": {
            "speed": 2.6, "acceleration": 10, "angularSpeed": 540, "radius": 0.35, "height": 1.8,
            "stoppingDistance": 0.15}},
        {"type": "Animator", "id": "machine", "fields": {
            "enabled": False, "controller": {"asset": "animation/CustomerMachine"}}},
        {"type": "CustomerBOT", "fields": {
            "_stateMachine": {"ref": "machine"}, "_meshAgent": {"ref": "agent"},
            "_places": [{"ref": f"slot{i}"} for i in range(SLOTS)],
            "_animatorStates": {"ref": "poseStates"}, "_chanceToTakeGiftBox": 0.3,
            "_customerIndicators": {"ref": "sign"}, "_clothesChooser": {"ref": "clothes"}}}],
        "children": [body, node("StackPoint", [0, 1.05, 0.55], slots), sign]}
    return {"root": root}


# ---- the carrier ----------------------------------------------------------------------------

# Enough places for the carriers' largest stack upgrade (data/assets/upgrades/CarrierStack).
CARRIER_SLOTS = 10
CARRIER_SPACING = 0.45


def carrier():
    """A worker in an orange overall and cap, its stack in front of its hands."""
    suit, skin = "#F2994A", SKIN[1]

    def arm(side, x):
        return node(side + "Arm", [x, 1.3, 0], [
            mesh("Arm", "Box", [0, -0.25, 0], [0.13, 0.5, 0.13], suit),
            mesh("Hand", "Sphere", [0, -0.54, 0], [0.15, 0.15, 0.15], skin)])

    model = node("Model", [0, 0, 0], [
        mesh("Overall", "Capsule", [0, 0.95, 0], [0.62, 0.44, 0.44], suit),
        mesh("Bib", "Box", [0, 1.05, 0.2], [0.34, 0.3, 0.06], "#2F80ED"),
        mesh("Hips", "Box", [0, 0.66, 0], [0.5, 0.18, 0.36], "#2F80ED"),
        mesh("LeftLeg", "Box", [0.13, 0.34, 0], [0.19, 0.56, 0.21], "#2F80ED"),
        mesh("RightLeg", "Box", [-0.13, 0.34, 0], [0.19, 0.56, 0.21], "#2F80ED"),
        mesh("LeftShoe", "Box", [0.13, 0.04, 0.04], [0.21, 0.08, 0.3], DARK),
        mesh("RightShoe", "Box", [-0.13, 0.04, 0.04], [0.21, 0.08, 0.3], DARK),
        mesh("Head", "Sphere", [0, 1.58, 0], [0.44, 0.44, 0.44], skin),
        mesh("Cap", "Cylinder", [0, 1.8, 0], [0.46, 0.1, 0.46], suit),
        mesh("Peak", "Box", [0, 1.77, 0.24], [0.3, 0.04, 0.18], suit),
        mesh("LeftEye", "Sphere", [0.09, 1.6, 0.2], [0.07, 0.07, 0.07], DARK),
        mesh("RightEye", "Sphere", [-0.09, 1.6, 0.2], [0.07, 0.07, 0.07], DARK),
        arm("Left", 0.38), arm("Right", -0.38)])
    body = {"name": "Body", "components": [
        {"type": "Animator", "id": "pose", "fields": {"controller": {"asset": "animation/CustomerAnimator"}}},
        {"type": "AnimatorStates", "id": "poseStates", "fields": {"_animator": {"ref": "pose"}, "_navMeshAgent": {"ref": "agent"}}}],
        "children": [model]}
    slots = [{"id": f"slot{i}", "name": f"Slot{i}", "transform": {"position": [0, round(i * CARRIER_SPACING, 3), 0]}}
             for i in range(CARRIER_SLOTS)]
    root = {"name": "Carrier", "components": [
        {"type": "NavMeshAgent", "id": "agent", "fields": {
            # Customers waiting at a shelf stand on the spot the carrier heads for: it puts from
            # arm's length rather than waiting for a way through them.
            "speed": 2.0, "acceleration": 10, "angularSpeed": 540, "radius": 0.35, "height": 1.8,
            "stoppingDistance": 1.2}},
        {"type": "Animator", "id": "machine", "fields": {
            "enabled": False, "controller": {"asset": "animation/CarrierMachine"}}},
        {"type": "CarrierBOT", "fields": {
            "_stateMachine": {"ref": "machine"}, "_meshAgent": {"ref": "agent"},
            "_places": [{"ref": f"slot{i}"} for i in range(CARRIER_SLOTS)],
            "_animatorStates": {"ref": "poseStates"}}}],
        "children": [body, node("StackPoint", [0, 1.05, 0.55], slots)]}
    return {"root": root}


def cond(p, mode, threshold=None):
    c = {"parameter": p, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def machine(parameters, states, default, transitions):
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": n, "type": t} for n, t in parameters],
        "states": [{"name": n, "behaviours": [b]} for n, b in states], "defaultState": default,
        # No exit times: a take state that ran one more update would take from the next zone.
        "transitions": [{"from": a, "to": b, "conditions": c, "duration": 0} for a, b, c in transitions]}}


def customer_machine():
    reached, ending, count = "IsTargetReached", "IsEndOfShopping", "ToysCountToBuy"
    return machine([(reached, "Bool"), (ending, "Bool"), (count, "Int")],
                   [("GoTo", "FSM_GOTO"), ("Take", "FSM_TAKE"), ("Pay", "FSM_PAY"), ("End", "FSM_END")], "GoTo", [
                       ("GoTo", "End", [cond(reached, "If"), cond(ending, "If")]),
                       ("GoTo", "Take", [cond(reached, "If"), cond(ending, "IfNot"), cond(count, "Greater", 0)]),
                       ("GoTo", "Pay", [cond(reached, "If"), cond(ending, "IfNot"), cond(count, "Equals", 0)]),
                       ("Take", "GoTo", [cond(reached, "IfNot")]),
                       ("Pay", "GoTo", [cond(reached, "IfNot")])])


def carrier_machine():
    reached, shelf, enough = "IsTargetReached", "IsAnyAbleShelf", "HaveEnoughToys"
    return machine([(reached, "Bool"), (shelf, "Bool"), (enough, "Bool")],
                   [("CheckShelfs", "FSM_CHECK_SHELFS"), ("GoTo", "FSM_GOTO"), ("Take", "FSM_TAKE"),
                    ("Put", "FSM_PUT")], "CheckShelfs", [
                       ("CheckShelfs", "GoTo", [cond(shelf, "If")]),
                       ("GoTo", "CheckShelfs", [cond(shelf, "IfNot")]),
                       ("GoTo", "Put", [cond(reached, "If"), cond(enough, "If")]),
                       ("GoTo", "Take", [cond(reached, "If"), cond(enough, "IfNot")]),
                       ("Take", "GoTo", [cond(reached, "IfNot")]),
                       ("Put", "CheckShelfs", [cond(shelf, "IfNot")])])


def write(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else DATA
    out = os.path.join(data, "assets", "sprites", "indicators")
    os.makedirs(out, exist_ok=True)
    for name, rgb in LINES.items():
        png(os.path.join(out, name + ".png"), teddy(rgb))
    png(os.path.join(out, "GiftBox.png"), gift)
    png(os.path.join(out, "Cash.png"), cash)
    png(os.path.join(out, "EmojiAngry.png"), face((235, 80, 60), True))
    png(os.path.join(out, "EmojiSad.png"), face((120, 170, 235), False))
    write(os.path.join(data, "templates", "customer", "EmojiAngry.json"),
          emoji("EmojiAngry", "sprites/indicators/EmojiAngry", [0.95, 0.35, 0.25, 1]))
    write(os.path.join(data, "templates", "customer", "EmojiSad.json"),
          emoji("EmojiSad", "sprites/indicators/EmojiSad", [0.45, 0.65, 0.95, 1]))
    anim = os.path.join(data, "assets", "animation")
    write(os.path.join(anim, "CustomerWalk.json"), clip(walk_tracks(arms=True)), 2)
    write(os.path.join(anim, "CustomerHold.json"), clip(carry_tracks()), 2)
    write(os.path.join(anim, "CustomerHoldWalk.json"), clip(carry_tracks() + walk_tracks(arms=False)), 2)
    write(os.path.join(anim, "CustomerAnimator.json"), pose_controller("Customer"), 2)
    write(os.path.join(anim, "CustomerMachine.json"), customer_machine(), 2)
    write(os.path.join(anim, "CarrierMachine.json"), carrier_machine(), 2)
    write(os.path.join(data, "templates", "Customer.json"), customer())
    write(os.path.join(data, "templates", "Carrier.json"), carrier())


if __name__ == "__main__":
    main()
