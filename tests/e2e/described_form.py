"""The main window as its description (ui/Unit1.form) gives it: the form's
client size and each control's class, rectangle and place in the tab order,
in the description's pixels (96 dpi)."""

import os

DESCRIPTION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "Unit1.form")


def read_description(path=DESCRIPTION):
    """The form's properties and its components', as {name: (class, {property: text})}, in order."""
    objects = {}
    current = None
    with open(path, encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.startswith("#"):
                continue
            if not line.startswith(" "):
                name, class_name = (part.strip() for part in line.split(":", 1))
                current = objects[name] = (class_name, {})
            else:
                key, _, value = line.strip().partition(" ")
                current[1][key] = value.strip('"')
    return objects


def described_layout():
    """(client width, client height) and [(name, class, (x, y, w, h))] in tab order."""
    objects = read_description()
    form = next(props for class_name, props in objects.values() if class_name == "TForm1")
    controls = sorted(((int(p["TabOrder"]), name, c, tuple(int(p[k]) for k in ("Left", "Top", "Width", "Height")))
                       for name, (c, p) in objects.items() if "TabOrder" in p))
    return (int(form["ClientWidth"]), int(form["ClientHeight"])), [(n, c, r) for _, n, c, r in controls]
