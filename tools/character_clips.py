"""The walk and carry clips and the pose controller that the player and the customers share
(tools/gen_player.py, tools/gen_customer.py): one walk cycle, arms held up to carry, and four
states chosen by "IsWalk" and "IsHold"."""

STEP = 0.6  # seconds of one walk cycle (two steps)
CARRY_ARMS = -70.0


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": round(t, 4), "value": v} for t, v in keys]}


def swing(path, amplitude, phase):
    """A back-and-forth turn about x over one walk cycle."""
    q = STEP / 4
    values = [0, amplitude, 0, -amplitude, 0]
    if phase:
        values = [-v for v in values]
    return track(path, "Rotation", [(i * q, [v, 0, 0]) for i, v in enumerate(values)])


def carry_tracks():
    return [track(f"Model/{side}Arm", "Rotation", [(0, [CARRY_ARMS, 0, 0]), (STEP, [CARRY_ARMS, 0, 0])])
            for side in ("Left", "Right")]


def clip(tracks):
    return {"type": "AnimationClip", "fields": {"loop": True, "length": STEP, "tracks": tracks}}


def pose_controller(clip_prefix):
    # Four states, one per pair of the two flags; any state leads to the one that fits.
    states = [("Idle", False, False, None), ("Walk", True, False, f"{clip_prefix}Walk"),
              ("HoldIdle", False, True, f"{clip_prefix}Hold"), ("HoldWalk", True, True, f"{clip_prefix}HoldWalk")]
    out_states, transitions = [], []
    for name, walk, hold, clip_name in states:
        st = {"name": name}
        if clip_name:
            st["clip"] = {"asset": f"animation/{clip_name}"}
        out_states.append(st)
        transitions.append({"from": "Any State", "to": name, "duration": 0.15, "conditions": [
            {"parameter": "IsWalk", "mode": "If" if walk else "IfNot"},
            {"parameter": "IsHold", "mode": "If" if hold else "IfNot"}]})
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "IsWalk", "type": "Bool"}, {"name": "IsHold", "type": "Bool"},
                       {"name": "Jump", "type": "Bool"}],
        "states": out_states, "defaultState": "Idle", "transitions": transitions}}
