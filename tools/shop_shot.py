#!/usr/bin/env python3
"""Takes a screenshot of the game in a chosen state: writes a saved store for that state into a
fresh data directory, runs the release game in its window (offscreen on Mesa's software
renderer when there is no display) and writes the last frame as a PNG.

    python3 tools/shop_shot.py busy docs/busy-shop.png

States: "fresh" (a new player, under the consent window), "tutorial" (the first shelf and till bought, the tutorial at
its line stage), "busy" (the first two areas bought with every line's first toy, the carriers
and helpers hired, the tutorial done, so customers and carriers work the shop). Build the game
first (`make build` or `cmake --build --preset release --target toyshop`).
"""
import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GAME = os.path.join(ROOT, "build", "release", "toyshop")

# The preferences store's value kinds (platform/PreferencesStore.cpp).
INT, STRING = 0, 2


def ids(values):
    return json.dumps({"ids": list(values)}, separators=(",", ":"))


# Each state: the saved keys, how many frames of 1/60 s the game plays before the shot, and
# the player's walk once the shop is up: legs of (stick direction on the screen, seconds), then the
# stick is let go. Zone positions are those of data/README.md's layout table.
STATES = {
    "fresh": ({}, 240, []),
    # A returning player has accepted the consent window that covers a first start.
    "tutorial": ({"BoughtZones": ids([0, 1]), "TutorialStage": 2, "PlayerMoney": 40, "IsPrivacyAccept": 1}, 240,
                 []),
    "busy": ({
        # Area 1 whole (shelves, till, both lines, cashier, carrier, money safe), area 2 opened
        # with its green and yellow lines, second blue shelf, carrier and gift table.
        "BoughtZones": ids([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23]),
        "BoughtToys": ids([0, 4, 8, 12]),
        "TutorialStage": 100,
        "UpgradeOpened": 1,
        "IsPrivacyAccept": 1,
        "PlayerMoney": 640,
        # Registry positions, which follow the purchases: the shelves bought are 0, 5, 10, 14
        # and 15, the till 1.
        "ToysOnShelfs": json.dumps({"indexToCount": {"0": 9, "5": 7, "10": 6, "14": 5, "15": 8}}),
        "CashMachine1": 14,
    }, 2400, [((0.2, 1), 0.9)]),
}

SCREEN = (540, 960)
FRAME = 1 / 60


def write_replay(path, frames, walk, seed):
    """The game's input recording (engine/input/InputRecording.h): a finger on the joystick
    for the walk's legs, then none. A replay also fixes every frame's length, so the shot is
    the same on every machine however slowly it draws."""
    events = {}
    press = (SCREEN[0] * 0.5, SCREEN[1] * 0.25)  # pixels from the bottom left
    frame = start = round(4.0 / FRAME)  # the shop and its joystick are up by then
    for (dx, dy), seconds in walk:
        if frame == start:
            events.setdefault(frame, []).append(("down",) + press)
        events.setdefault(frame + 1, []).append(("move", press[0] + dx * 50, press[1] + dy * 50))
        frame += max(1, round(seconds / FRAME))
    if walk:
        events.setdefault(frame, []).append(("up",) + press)
    with open(path, "w") as f:
        f.write(f"toyshop-input 1\nscreen {SCREEN[0]} {SCREEN[1]}\nseed {seed}\n")
        for n in range(1, frames + 1):
            f.write(f"frame {n} {FRAME:.9g} {FRAME:.9g}\n")
            for action, x, y in events.get(n, []):
                f.write(f"{action} {x:.9g} {y:.9g}\n")


def write_store(data_dir, keys):
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "preferences.sqlite"))
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")
    for key, value in keys.items():
        db.execute("INSERT INTO prefs VALUES (?, ?, ?)", (key, INT if isinstance(value, int) else STRING, value))
    db.commit()
    db.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("state", choices=sorted(STATES))
    ap.add_argument("png")
    ap.add_argument("--frames", type=int, help="frames to play before the shot")
    ap.add_argument("--seed", default="1")
    ap.add_argument("--keep", help="keep the data directory here instead of a temporary one")
    args = ap.parse_args()
    if not os.access(GAME, os.X_OK):
        sys.exit(f"shop_shot: build the game first ({GAME} is missing)")
    keys, frames, walk = STATES[args.state]
    data_dir = args.keep or tempfile.mkdtemp(prefix="toyshop-shot-")
    if args.keep and os.path.exists(data_dir):
        sys.exit(f"shop_shot: {data_dir} exists; name a new directory")
    try:
        write_store(data_dir, keys)
        replay = os.path.join(data_dir, "shot.input")
        write_replay(replay, args.frames or frames, walk, args.seed)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        if not env.get("DISPLAY"):
            env["SDL_VIDEODRIVER"] = "offscreen"
        cmd = [GAME, "--replay", replay, "--data-dir", data_dir, "--screenshot", os.path.abspath(args.png)]
        run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout)
            sys.exit(f"shop_shot: the game ended with {run.returncode}")
        print(run.stdout.strip().splitlines()[-1])
    finally:
        if not args.keep:
            shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
