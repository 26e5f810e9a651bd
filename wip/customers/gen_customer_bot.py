"""The customer template and the bots' machines, to go into tools/gen_customer.py (which has
rect(), image(), write() and the pose clips): main() then also writes
templates/Customer.json (customer()), assets/animation/CustomerMachine.json and
CarrierMachine.json (customer_machine(), carrier_machine()).
"""

SLOTS = 11  # ten toys on the longest list and one gift box
SPACING = 0.6
SKIN = ["#F5C9A0", "#D9A27A", "#8D5A3B"]
SHIRTS = ["#E8473F", "#27AE60", "#F2994A", "#9B51E0", "#F2C94C"]
TROUSERS = ["#34495E", "#2F80ED", "#7F5539"]
SHOES = ["#1B1B1B", "#FFFFFF", "#EB5757"]
DARK = "#1B1B1B"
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
    sign = {"name": "Indicator", "transform": {"type": "RectTransform", "fields": {
        "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [160, 120],
        "anchoredPosition": [0, 0]}, "position": [0, 2.35, 0], "scale": [0.008, 0.008, 0.008]},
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


