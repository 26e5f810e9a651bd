#!/usr/bin/env python3
"""Draws the sprites of the toys and their production: a picture of every toy, one RGBA PNG per
toy template named after the toy (data/assets/sprites/toys/<ToyName>.png), the toy chooser's
rounded frames and buttons (data/assets/sprites/chooser/) and the belt's scrolling texture
(data/assets/sprites/production/).

The engine cannot render a model into a texture, so this draws each toy from its own template:
it reads the primitives (box, sphere, cylinder, capsule, quad) and colours of the toy's parts,
puts the parts into the assembled pose the production line gives them (local position 0,
local rotation (0, 180, 0)), and ray-traces the model with flat light from a three-quarter view
above the front, with a dark rim so the picture reads on any button colour. A changed toy
template only needs this run again.

Plain Python (zlib, struct, math); the files are committed and the build never runs it.

    tools/gen_toy_sprites.py [DATA_DIR]
"""
import json
import math
import os
import sys

from gen_sprites import write_png

SIZE = 128  # output pixels per side
SUPER = 2  # samples per pixel per axis
VIEW_YAW = 25.0  # degrees around the toy's up axis
VIEW_PITCH = 18.0  # degrees looking down
LIGHT = (-0.45, 0.75, -0.5)
RIM = (40, 36, 52)


# ---- small vector and matrix helpers -------------------------------------------------------


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    m = math.sqrt(dot(a, a)) or 1.0
    return (a[0] / m, a[1] / m, a[2] / m)


def quat_axis(deg, axis):
    h = math.radians(deg) * 0.5
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    )


def euler(x, y, z):
    # The engine's order: yaw, then pitch, then roll (Y * X * Z).
    return quat_mul(quat_mul(quat_axis(y, (0, 1, 0)), quat_axis(x, (1, 0, 0))), quat_axis(z, (0, 0, 1)))


def quat_matrix(q):
    x, y, z, w = q
    return [
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ]


def trs(pos, rot, scale):
    r = quat_matrix(rot)
    m = [[r[i][j] * scale[j] for j in range(3)] + [pos[i]] for i in range(3)]
    m.append([0.0, 0.0, 0.0, 1.0])
    return m


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def mat_inv(m):
    # Affine inverse: invert the 3x3 part, then the translation.
    a = [row[:3] for row in m[:3]]
    det = (
        a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
        - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
        + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])
    )
    if abs(det) < 1e-12:
        return None
    inv = [[0.0] * 3 for _ in range(3)]
    for i in range(3):
        for j in range(3):
            r = [k for k in range(3) if k != j]
            c = [k for k in range(3) if k != i]
            minor = a[r[0]][c[0]] * a[r[1]][c[1]] - a[r[0]][c[1]] * a[r[1]][c[0]]
            inv[i][j] = (-1) ** (i + j) * minor / det
    t = [m[0][3], m[1][3], m[2][3]]
    out = [inv[i] + [-sum(inv[i][k] * t[k] for k in range(3))] for i in range(3)]
    out.append([0.0, 0.0, 0.0, 1.0])
    return out


def apply_point(m, p):
    return tuple(m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] for i in range(3))


def apply_dir(m, d):
    return tuple(m[i][0] * d[0] + m[i][1] * d[1] + m[i][2] * d[2] for i in range(3))


# ---- scene data --------------------------------------------------------------------------


def parse_color(value):
    if isinstance(value, str):
        h = value.lstrip("#")
        parts = [int(h[i : i + 2], 16) / 255.0 for i in range(0, len(h), 2)]
    else:
        parts = list(value)
    while len(parts) < 4:
        parts.append(1.0)
    return parts


def parse_rotation(value):
    if value is None:
        return (0.0, 0.0, 0.0, 1.0)
    if len(value) == 4:
        return tuple(value)
    return euler(*value)


class Node:
    def __init__(self, name, active, pos, rot, scale):
        self.name = name
        self.active = active
        self.pos, self.rot, self.scale = pos, rot, scale
        self.renderers = []  # [primitive, colour]
        self.components = []  # [type, fields]
        self.children = []


def load_template(data_dir, rel, cache):
    if rel not in cache:
        with open(os.path.join(data_dir, rel)) as f:
            cache[rel] = json.load(f)["root"]
    return cache[rel]


def build(obj, data_dir, cache, ids):
    """Turns one object of a data file (or a template instance) into a Node tree."""
    if "template" in obj:
        node = build(load_template(data_dir, obj["template"], cache), data_dir, cache, {})
        t = obj.get("transform", {})
        if "position" in t:
            node.pos = tuple(t["position"])
        if "rotation" in t:
            node.rot = parse_rotation(t["rotation"])
        if "scale" in t:
            node.scale = tuple(t["scale"])
        node.name = obj.get("name", node.name)
        node.active = obj.get("active", node.active)
        for ov in obj.get("overrides", []):
            target = node
            for part in filter(None, ov.get("path", "").split("/")):
                target = next(c for c in target.children if c.name == part)
            if "active" in ov:
                target.active = ov["active"]
            if ov.get("component") == "MeshRenderer" and "fields" in ov:
                r = target.renderers[ov.get("index", 0)]
                if "primitive" in ov["fields"]:
                    r[0] = ov["fields"]["primitive"]
                if "color" in ov["fields"]:
                    r[1] = parse_color(ov["fields"]["color"])
        if "id" in obj:
            ids[obj["id"]] = node
        return node
    t = obj.get("transform", {})
    node = Node(
        obj.get("name", "GameObject"),
        obj.get("active", True),
        tuple(t.get("position", (0, 0, 0))),
        parse_rotation(t.get("rotation")),
        tuple(t.get("scale", (1, 1, 1))),
    )
    if "id" in obj:
        ids[obj["id"]] = node
    for c in obj.get("components", []):
        fields = c.get("fields", {})
        if "id" in c:
            ids[c["id"]] = node
        if c["type"] == "MeshRenderer":
            node.renderers.append([fields.get("primitive", "Box"), parse_color(fields.get("color", [1, 1, 1, 1]))])
        node.components.append((c["type"], fields))
    for child in obj.get("children", []):
        node.children.append(build(child, data_dir, cache, ids))
    return node


def toy_of(root, ids):
    """The ToyREF fields of the template's root, or None when it is not a toy."""
    for kind, fields in root.components:
        if kind == "ToyREF":
            return fields
    return None


def collect(node, parent, out, assembled):
    if not node.active:
        return
    if id(node) in assembled:
        local = trs((0.0, 0.0, 0.0), euler(0.0, 180.0, 0.0), node.scale)
    else:
        local = trs(node.pos, node.rot, node.scale)
    world = mat_mul(parent, local)
    for prim, color in node.renderers:
        out.append((prim, color, world))
    for c in node.children:
        collect(c, world, out, assembled)


# ---- ray tracing -------------------------------------------------------------------------


def hit_sphere(o, d, c, r):
    oc = sub(o, c)
    a = dot(d, d)
    b = 2 * dot(oc, d)
    cc = dot(oc, oc) - r * r
    disc = b * b - 4 * a * cc
    if disc < 0:
        return None
    s = math.sqrt(disc)
    for t in ((-b - s) / (2 * a), (-b + s) / (2 * a)):
        if t > 1e-6:
            p = (o[0] + d[0] * t, o[1] + d[1] * t, o[2] + d[2] * t)
            return t, sub(p, c)
    return None


def hit_box(o, d):
    tmin, tmax, axis, sign = -1e30, 1e30, 0, 1.0
    for i in range(3):
        if abs(d[i]) < 1e-12:
            if abs(o[i]) > 0.5:
                return None
            continue
        t1 = (-0.5 - o[i]) / d[i]
        t2 = (0.5 - o[i]) / d[i]
        s = -1.0
        if t1 > t2:
            t1, t2, s = t2, t1, 1.0
        if t1 > tmin:
            tmin, axis, sign = t1, i, s
        tmax = min(tmax, t2)
        if tmin > tmax:
            return None
    if tmax < 1e-6:
        return None
    n = [0.0, 0.0, 0.0]
    n[axis] = sign
    return tmin, tuple(n)


def hit_cylinder(o, d, half):
    best = None
    a = d[0] * d[0] + d[2] * d[2]
    if a > 1e-12:
        b = 2 * (o[0] * d[0] + o[2] * d[2])
        c = o[0] * o[0] + o[2] * o[2] - 0.25
        disc = b * b - 4 * a * c
        if disc >= 0:
            s = math.sqrt(disc)
            for t in ((-b - s) / (2 * a), (-b + s) / (2 * a)):
                y = o[1] + d[1] * t
                if t > 1e-6 and -half <= y <= half:
                    best = (t, (o[0] + d[0] * t, 0.0, o[2] + d[2] * t))
                    break
    if abs(d[1]) > 1e-12:
        for cap in (half, -half):
            t = (cap - o[1]) / d[1]
            x, z = o[0] + d[0] * t, o[2] + d[2] * t
            if t > 1e-6 and x * x + z * z <= 0.25 and (best is None or t < best[0]):
                best = (t, (0.0, 1.0 if cap > 0 else -1.0, 0.0))
    return best


def hit_capsule(o, d):
    best = hit_cylinder(o, d, 0.5)
    if best is not None and abs(best[1][1]) > 0.5:
        best = None  # the flat caps are inside the round ends
    for cy in (0.5, -0.5):
        h = hit_sphere(o, d, (0.0, cy, 0.0), 0.5)
        if h and (best is None or h[0] < best[0]):
            best = h
    return best


def hit_local(prim, o, d):
    if prim == "Box":
        return hit_box(o, d)
    if prim == "Sphere":
        return hit_sphere(o, d, (0.0, 0.0, 0.0), 0.5)
    if prim == "Cylinder":
        return hit_cylinder(o, d, 1.0)
    if prim == "Capsule":
        return hit_capsule(o, d)
    if prim == "Quad":
        if abs(d[2]) < 1e-12:
            return None
        t = -o[2] / d[2]
        x, y = o[0] + d[0] * t, o[1] + d[1] * t
        if t > 1e-6 and abs(x) <= 0.5 and abs(y) <= 0.5:
            return t, (0.0, 0.0, -1.0 if d[2] > 0 else 1.0)
    return None


class Shape:
    def __init__(self, prim, color, world):
        self.prim, self.color = prim, color
        self.inv = mat_inv(world)
        # Normals go through the inverse transpose.
        self.normal_m = [[self.inv[j][i] for j in range(3)] + [0.0] for i in range(3)] + [[0, 0, 0, 1]]
        self.center = apply_point(world, (0.0, 0.0, 0.0))
        ext = {"Cylinder": 1.0, "Capsule": 1.0}.get(prim, 0.5)
        self.radius = max(math.sqrt(sum(world[i][j] ** 2 for i in range(3))) for j in range(3)) * ext * 1.75


def render(shapes, view_dir, up, right, center, half_extent):
    light = norm(LIGHT)
    n = SIZE * SUPER
    color = [[None] * n for _ in range(n)]
    for py in range(n):
        for px in range(n):
            u = ((px + 0.5) / n * 2 - 1) * half_extent
            v = (1 - (py + 0.5) / n * 2) * half_extent
            o = tuple(center[i] + right[i] * u + up[i] * v - view_dir[i] * 50.0 for i in range(3))
            best = None
            for s in shapes:
                # Skip shapes the ray passes far from.
                oc = sub(s.center, o)
                along = dot(oc, view_dir)
                if dot(oc, oc) - along * along > s.radius * s.radius:
                    continue
                if s.inv is None:
                    continue
                lo = apply_point(s.inv, o)
                ld = apply_dir(s.inv, view_dir)
                h = hit_local(s.prim, lo, ld)
                if h and (best is None or h[0] < best[0]):
                    best = (h[0], h[1], s)
            if best:
                nrm = norm(apply_dir(best[2].normal_m, best[1]))
                if dot(nrm, view_dir) > 0:
                    nrm = (-nrm[0], -nrm[1], -nrm[2])
                shade = 0.55 + 0.45 * max(0.0, dot(nrm, light))
                c = best[2].color
                color[py][px] = (c[0] * shade, c[1] * shade, c[2] * shade, id(best[2]))
    return color


def downsample(samples):
    n = SIZE * SUPER
    covered = [[samples[y][x] is not None for x in range(n)] for y in range(n)]
    rim = 2 * SUPER
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    yy, xx = y * SUPER + sy, x * SUPER + sx
                    s = samples[yy][xx]
                    if s is not None:
                        r, g, b, a = r + s[0], g + s[1], b + s[2], a + 1
                    else:
                        near = any(
                            covered[j][i]
                            for j in range(max(0, yy - rim), min(n, yy + rim + 1))
                            for i in range(max(0, xx - rim), min(n, xx + rim + 1))
                        )
                        if near:
                            r, g, b, a = r + RIM[0] / 255, g + RIM[1] / 255, b + RIM[2] / 255, a + 1
            k = SUPER * SUPER
            if a:
                row.append((int(255 * min(1, r / a)), int(255 * min(1, g / a)), int(255 * min(1, b / a)), int(255 * a / k)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def write_rgba(path, pixels):
    rows = [b"\x00" + bytes(c for p in row for c in p) for row in pixels]
    write_png(path, len(pixels[0]), len(pixels), rows)


def draw_toy(root, ids, fields):
    assembled = set()
    for key in ("_head", "_body", "_legs"):
        ref = fields.get(key)
        if isinstance(ref, dict) and ref.get("ref") in ids:
            assembled.add(id(ids[ref["ref"]]))
    found = []
    identity = trs((0, 0, 0), (0, 0, 0, 1), (1, 1, 1))
    # The picture shows the toy itself, wherever its template stands.
    for c in root.children:
        collect(c, identity, found, assembled)
    for prim, color in root.renderers:
        found.append((prim, color, identity))
    shapes = [Shape(*f) for f in found if f[0] != "Plane"]
    if not shapes:
        return None
    yaw, pitch = math.radians(VIEW_YAW), math.radians(VIEW_PITCH)
    view_dir = norm((math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch)))
    right = norm(cross((0.0, 1.0, 0.0), view_dir))
    up = cross(view_dir, right)
    # Frame the model by its bounding spheres, seen from the view.
    lo_u = min(dot(s.center, right) - s.radius / 1.75 for s in shapes)
    hi_u = max(dot(s.center, right) + s.radius / 1.75 for s in shapes)
    lo_v = min(dot(s.center, up) - s.radius / 1.75 for s in shapes)
    hi_v = max(dot(s.center, up) + s.radius / 1.75 for s in shapes)
    mid_u, mid_v = (lo_u + hi_u) / 2, (lo_v + hi_v) / 2
    center = tuple(right[i] * mid_u + up[i] * mid_v for i in range(3))
    half_extent = max(hi_u - lo_u, hi_v - lo_v) / 2 * 1.12
    return downsample(render(shapes, view_dir, up, right, center, half_extent))


# ---- frames and buttons ------------------------------------------------------------------


def rounded(w, h, radius, top, bottom, edge=None, shadow=0):
    """A rounded rectangle with a vertical gradient from `top` to `bottom` (RGB), an optional
    darker lower edge of `shadow` pixels (a pressable look) and anti-aliased corners."""
    pixels = []
    body_h = h - shadow
    for y in range(h):
        row = []
        for x in range(w):
            px, py = x + 0.5, y + 0.5

            def cover(height):
                cx = min(max(px, radius), w - radius)
                cy = min(max(py, radius), height - radius)
                d = math.hypot(px - cx, py - cy)
                return max(0.0, min(1.0, radius - d + 0.5))

            a_body = cover(body_h) if py < body_h + 1 else 0.0
            if a_body > 0:
                t = py / max(1, body_h)
                c = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
                row.append((int(c[0]), int(c[1]), int(c[2]), int(255 * a_body)))
                continue
            if shadow and edge is not None:
                a = cover(h)
                row.append((edge[0], edge[1], edge[2], int(255 * a)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def glow(w, h, radius):
    """A soft white halo that fades out towards its rim."""
    pixels = []
    for y in range(h):
        row = []
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            cx = min(max(px, radius), w - radius)
            cy = min(max(py, radius), h - radius)
            d = math.hypot(px - cx, py - cy)
            a = max(0.0, min(1.0, (radius - d) / radius))
            row.append((255, 255, 255, int(255 * a ** 0.6)))
        pixels.append(row)
    return pixels


def chooser_frames(out):
    os.makedirs(out, exist_ok=True)
    white = (255, 255, 255)
    frames = {
        # The sizes keep the shapes of the elements they cover, so nothing stretches unevenly.
        "Panel": rounded(240, 390, 14, white, (236, 236, 244)),
        "Card": rounded(300, 70, 12, white, (238, 238, 238)),
        "Pill": rounded(100, 35, 17, white, white),
        "BuyButton": rounded(130, 55, 16, (104, 112, 236), (66, 70, 190), edge=(42, 44, 130), shadow=5),
        "StartAvailable": rounded(150, 40, 14, (120, 222, 80), (60, 170, 45), edge=(35, 115, 28), shadow=4),
        "StartUnavailable": rounded(150, 40, 14, (190, 190, 196), (150, 150, 158), edge=(110, 110, 118), shadow=4),
        "StartGlow": glow(170, 55, 26),
    }
    for name, pixels in frames.items():
        write_rgba(os.path.join(out, name + ".png"), pixels)
    print(len(frames), "chooser frames")


def belt(out):
    """Rubber belt with raised cross ribs; one rib per texture repeat, across the v axis."""
    os.makedirs(out, exist_ok=True)
    size = 32
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            rib = 0 <= y % size < 7
            edge = x < 2 or x >= size - 2
            if edge:
                c = (70, 72, 80)
            elif rib:
                c = (112, 116, 128) if y % size != 6 else (40, 42, 48)
            else:
                c = (56, 58, 66)
            row.append((c[0], c[1], c[2], 255))
        pixels.append(row)
    write_rgba(os.path.join(out, "Belt.png"), pixels)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    chooser_frames(os.path.join(data_dir, "assets", "sprites", "chooser"))
    belt(os.path.join(data_dir, "assets", "sprites", "production"))
    out = os.path.join(data_dir, "assets", "sprites", "toys")
    os.makedirs(out, exist_ok=True)
    cache = {}
    made = 0
    for dirpath, _, files in os.walk(os.path.join(data_dir, "templates")):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), data_dir)
            ids = {}
            root = build(load_template(data_dir, rel, cache), data_dir, cache, ids)
            fields = toy_of(root, ids)
            if fields is None or "_toyName" not in fields:
                continue
            pixels = draw_toy(root, ids, fields)
            if pixels is None:
                continue
            write_rgba(os.path.join(out, fields["_toyName"] + ".png"), pixels)
            made += 1
            print(rel, "->", fields["_toyName"])
    print(made, "toy pictures")


if __name__ == "__main__":
    main()
