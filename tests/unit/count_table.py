#!/usr/bin/python3
"""Writes the count table (tests/counts.json) as C++ for the unit tests:
one braced row a line, {text, value?, message?}, each text and message as
a std::string of its UTF-8 bytes, NULs and all.
Usage: count_table.py TABLE OUTPUT"""

import json
import sys


def literal(text):
    data = text.encode("utf-8")
    return 'std::string("%s", %d)' % ("".join("\\x%02x" % b for b in data), len(data))


def main(table, output):
    with open(table, encoding="utf-8") as file:
        rows = json.load(file)["counts"]
    lines = ["// Made from tests/counts.json by count_table.py."]
    for row in rows:
        text = row["text"] * row.get("repeat", 1)
        value = "std::optional<std::int32_t>(std::int32_t(%dLL))" % row["value"] if "value" in row else "std::nullopt"
        message = "std::optional<std::string>(%s)" % literal(row["message"].replace("{text}", text)) \
            if "message" in row else "std::nullopt"
        lines.append("CountRow{%s, %s, %s}," % (literal(text), value, message))
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
