#!/usr/bin/env python3
"""Writes the player's avatar: the template data/templates/Player.json (a character built from
primitives: body, head with a cap, arms and legs on pivots; the character controller and
input, the player and its animator, the money point, and the column of stack slots in front of
the hands) and its animator controller and clips under data/assets/animation/ (standing,
walking, carrying, walking while carrying, chosen by "IsWalk" and "IsHold").

The files are committed and the build never runs this; edit the values below and run
`python3 tools/gen_player.py`. The stack has 100 slots because the stack booster raises the
capacity to 100 whatever the upgrades; SPACING is one toy's height.
"""
import json
import os
import sys

from character_clips import STEP, carry_tracks, clip, pose_controller, swing, track

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
PLAYER_LAYER = 8  # "Player": the zones' triggers hear this layer alone
SLOTS = 100
SPACING = 0.8
# Arms held forward under the stack while carrying (degrees about x; negative swings forward).
SWING = 28.0

SHIRT = "#2D9CDB"
SKIN = "#F5C9A0"
CAP = "#E8473F"
TROUSERS = "#34495E"
DARK = "#1B1B1B"


def mesh(name, primitive, pos, scale, color):
    return {"name": name, "transform": {"position": pos, "scale": scale},
            "components": [{"type": "MeshRenderer", "fields": {"primitive": primitive, "color": color}}]}


def pivot(name, pos, children, id=None):
    o = {"name": name, "transform": {"position": pos}, "children": children}
    if id:
        o["id"] = id
    return o


def arm(side, x):
    return pivot(side + "Arm", [x, 1.32, 0], [
        mesh("Sleeve", "Box", [0, -0.27, 0], [0.15, 0.54, 0.15], SHIRT),
        mesh("Hand", "Sphere", [0, -0.58, 0], [0.16, 0.16, 0.16], SKIN)])


def leg(side, x):
    return pivot(side + "Leg", [x, 0.62, 0], [
        mesh("Trouser", "Box", [0, -0.3, 0], [0.2, 0.6, 0.22], TROUSERS),
        mesh("Shoe", "Box", [0, -0.58, 0.05], [0.22, 0.08, 0.3], DARK)])


def main():
    slots = [{"id": f"slot{i}", "name": f"Slot{i}", "transform": {"position": [0, round(i * SPACING, 3), 0]}}
             for i in range(SLOTS)]
    model = pivot("Model", [0, 0, 0], [
        mesh("Body", "Capsule", [0, 0.95, 0], [0.62, 0.42, 0.44], SHIRT),
        mesh("Head", "Sphere", [0, 1.62, 0], [0.46, 0.46, 0.46], SKIN),
        mesh("Cap", "Cylinder", [0, 1.83, 0], [0.47, 0.06, 0.47], CAP),
        mesh("Visor", "Box", [0, 1.8, 0.24], [0.32, 0.04, 0.2], CAP),
        mesh("LeftEye", "Sphere", [0.09, 1.66, 0.21], [0.08, 0.08, 0.08], DARK),
        mesh("RightEye", "Sphere", [-0.09, 1.66, 0.21], [0.08, 0.08, 0.08], DARK),
        arm("Left", 0.4), arm("Right", -0.4), leg("Left", 0.15), leg("Right", -0.15)], id="model")
    root = {
        "name": "Player", "layer": PLAYER_LAYER,
        "components": [
            {"type": "CharacterController", "id": "cc", "fields": {"radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]}},
            {"type": "CharacterInput", "id": "input", "fields": {}},
            {"type": "ThirdPersonController", "id": "tpc", "fields": {"speedChangeRate": 10, "rotationSmoothTime": 0.08}},
            {"type": "Player", "id": "player", "fields": {"_pointerToGetMoney": {"ref": "moneyPoint"}}},
            {"type": "Animator", "id": "anim", "fields": {"controller": {"asset": "animation/PlayerAnimator"}}},
            {"type": "AnimatorStates", "id": "animStates", "fields": {"_animator": {"ref": "anim"}}},
        ],
        "children": [
            model,
            pivot("StackPoint", [0, 1.12, 0.62], slots, id="stackRoot"),
            {"id": "moneyPoint", "name": "MoneyPoint", "transform": {"position": [0, 1.1, 0.3]}},
        ],
    }
    out = sys.argv[1] if len(sys.argv) > 1 else DATA
    write(os.path.join(out, "templates", "Player.json"), {"root": root}, indent=1)
    anim = os.path.join(out, "assets", "animation")
    write(os.path.join(anim, "PlayerWalk.json"), clip(walk_tracks(arms=True)))
    write(os.path.join(anim, "PlayerHold.json"), clip(carry_tracks()))
    write(os.path.join(anim, "PlayerHoldWalk.json"), clip(carry_tracks() + walk_tracks(arms=False)))
    write(os.path.join(anim, "PlayerAnimator.json"), pose_controller("Player"))


def write(path, data, indent=2):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")


def walk_tracks(arms):
    tracks = [swing("Model/LeftLeg", SWING, False), swing("Model/RightLeg", SWING, True),
              track("Model", "Position", [(0, [0, 0, 0]), (STEP / 4, [0, 0.06, 0]), (STEP / 2, [0, 0, 0]),
                                          (3 * STEP / 4, [0, 0.06, 0]), (STEP, [0, 0, 0])])]
    if arms:
        tracks += [swing("Model/LeftArm", SWING, True), swing("Model/RightArm", SWING, False)]
    return tracks


if __name__ == "__main__":
    main()
