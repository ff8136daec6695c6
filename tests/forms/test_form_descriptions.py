"""The main window has two form descriptions, Unit1.fl for Linux and
Unit1.form for Windows: they must describe the same window, control for
control, so that the two can never drift apart."""

import os
import re
import unittest

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui")

# Fluid's words that stand alone, without a value.
FLUID_FLAGS = {"visible", "noborder", "hide", "deactivate", "resizable", "modal", "non_modal", "open", "selected",
               "public", "private", "protected", "local", "global"}


def fluid_tokens(text):
    """Words and brace groups (with their inside as text) of a Fluid file."""
    tokens, i = [], 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            i = text.find("\n", i) + 1 or len(text)
        elif c == "{":
            depth, j = 1, i + 1
            while depth:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "{":
                    depth += 1
                elif text[j] == "}":
                    depth -= 1
                j += 1
            tokens.append(("group", text[i + 1:j - 1]))
            i = j
        else:
            j = i
            while j < len(text) and not text[j].isspace() and text[j] not in "{}":
                j += 1
            tokens.append(("word", text[i:j]))
            i = j
    return tokens


def fluid_properties(text):
    tokens, props = fluid_tokens(text), {}
    i = 0
    while i < len(tokens):
        key = tokens[i][1]
        if key in FLUID_FLAGS:
            props[key] = True
            i += 1
        else:
            props[key] = tokens[i + 1][1]
            i += 2
    return props


def fluid_items(text):
    """(type, name, properties, children text or None) of the items in a Fluid block."""
    tokens, items, i = fluid_tokens(text), [], 0
    while i < len(tokens):
        kind = tokens[i][1]
        if kind in ("version", "header_name", "code_name"):
            i += 2
            continue
        if kind == "decl":
            items.append(("decl", tokens[i + 1][1], {}, None))
            i += 3
            continue
        name, props = tokens[i + 1][1], fluid_properties(tokens[i + 2][1])
        children = None
        if i + 3 < len(tokens) and tokens[i + 3][0] == "group":
            children = tokens[i + 3][1]
            i += 1
        items.append((kind, name, props, children))
        i += 3
    return items


def read_form(path):
    """The objects of a Windows form description: [(name, class, {property: value})]."""
    objects = []
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        if not line[0].isspace():
            name, cls = (part.strip() for part in line.split(":", 1))
            objects.append((name, cls, {}))
        else:
            key, value = line.strip().split(None, 1)
            if value.startswith('"'):
                value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            objects[-1][2][key] = value
    return objects


class FormDescriptionsAgree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(UI, "Unit1.fl"), encoding="utf-8") as f:
            items = fluid_items(f.read())
        (cls.form_class, cls.fl_form, children), = [(n, p, c) for k, n, p, c in items if k == "widget_class"]
        cls.fl_items = fluid_items(children)
        cls.fl_controls = [(k, n, p) for k, n, p, c in cls.fl_items if k != "decl"]
        cls.fl_decls = [n for k, n, p, c in cls.fl_items if k == "decl"]
        cls.win = read_form(os.path.join(UI, "Unit1.form"))

    def test_window(self):
        name, cls, props = self.win[0]
        self.assertEqual((name, cls), ("Form1", self.form_class))
        x, y, w, h = map(int, self.fl_form["xywh"].split())
        self.assertEqual((x, y, w, h), tuple(int(props[k]) for k in ("Left", "Top", "ClientWidth", "ClientHeight")))
        self.assertEqual(props["Caption"], self.fl_form["label"])
        self.assertTrue(self.fl_form.get("noborder"))
        self.assertEqual(props["BorderStyle"], "bsNone")
        self.assertEqual(-int(props["Font.Height"]), int(self.fl_form["labelsize"]))
        self.assertIn("static constexpr int PixelsPerInch = %s;" % props["PixelsPerInch"], self.fl_decls)
        self.assertIn("%s(this);" % props["OnCreate"], self.fl_form.values())

    def test_controls_in_tab_order_with_their_places(self):
        classes = {"Fl_Button": "TButton"}
        linux = [(n, p.get("class", classes.get(k, k)), tuple(map(int, p["xywh"].split())))
                 for k, n, p in self.fl_controls]
        windows = sorted((obj for obj in self.win[1:] if "TabOrder" in obj[2]), key=lambda o: int(o[2]["TabOrder"]))
        self.assertEqual([int(o[2]["TabOrder"]) for o in windows], list(range(len(windows))))
        self.assertEqual(linux, [(n, c, tuple(int(p[k]) for k in ("Left", "Top", "Width", "Height")))
                                 for n, c, p in windows])

    def test_settings_captions_and_events(self):
        fl = {n: p for k, n, p in self.fl_controls}
        win = {n: p for n, c, p in self.win[1:]}
        self.assertIn('o->SetText("%s");' % win["Edit1"]["Text"], fl["Edit1"].values())
        for fl_key, win_key in [("minimum", "Min"), ("maximum", "Max"), ("value", "Position")]:
            self.assertEqual(int(fl["UpDown1"][fl_key]), int(win["UpDown1"][win_key]))
        self.assertIn("o->Associate(%s);" % win["UpDown1"]["Associate"], fl["UpDown1"].values())
        self.assertEqual(win["UpDown1"]["Wrap"], "False")
        self.assertEqual(fl["Button1"]["label"], win["Button1"]["Caption"])
        self.assertNotIn("label", fl["BitBtn1"])
        self.assertIn("o->SetGlyph(close_glyph_xpm, %s);" % win["BitBtn1"]["NumGlyphs"], fl["BitBtn1"].values())
        for button in ("Button1", "BitBtn1"):
            self.assertRegex(fl[button]["callback"], r"\b%s\(o\)" % win[button]["OnClick"])

    def test_timer(self):
        (name, cls, props), = [o for o in self.win if o[1] == "TTimer"]
        enabled = {"False": "false", "True": "true"}[props["Enabled"]]
        self.assertIn("TTimer %s{%s, %s};" % (name, props["Interval"], enabled), self.fl_decls)
        self.assertTrue(any(re.search(r"%s\.OnTimer = .*%s\(Sender\)" % (name, props["OnTimer"]), str(v))
                            for v in self.fl_form.values()))


if __name__ == "__main__":
    unittest.main()
