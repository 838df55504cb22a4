"""Helpers of the generators that write C++ tables: texts as UTF-16 literals
and long lists wrapped into lines."""


def utf16_literal(text):
    return "u\"" + text.replace("\\", "\\\\").replace("\"", "\\\"") + "\""


def wrapped(items, width=116, indent="    "):
    """The items, each followed by a comma, wrapped into lines of at most
    width characters."""
    lines = []
    line = indent
    for item in items:
        piece = item + ","
        if line != indent and len(line) + 1 + len(piece) > width:
            lines.append(line)
            line = indent
        line += (" " if line != indent else "") + piece
    lines.append(line)
    return "\n".join(lines)
