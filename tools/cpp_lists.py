"""Helpers of the generators that write C++ tables: texts as UTF-16 literals,
long lists wrapped into lines and arrays of names."""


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


def name_array(symbol, names):
    """The lines of a C++ array of the names as UTF-16 literals, rows of at
    most 100 characters."""
    rows, row = [], ""
    for n in names:
        item = f'u"{n}", '
        if len(row) + len(item) > 100:
            rows.append("    " + row.rstrip())
            row = ""
        row += item
    rows.append("    " + row.rstrip())
    return [f"const char16_t *const {symbol}[] = {{", *rows, "};", ""]
