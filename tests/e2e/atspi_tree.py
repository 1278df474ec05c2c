"""Prints the accessible objects of the desktop's applications over AT-SPI, one a line:
application name, role and object name, separated by tabs. Usage: atspi_tree.py [APP]
A role is named as AT-SPI's constant for it ("push_button" for ROLE_PUSH_BUTTON): the names it
gives roles for people change between its versions ("push button", later "button")."""

import sys

import pyatspi


def walk(app_name, node, depth=0):
    # Names may hold tabs or line breaks only by mistake; keep each object on one line.
    name = (node.name or "").replace("\t", " ").replace("\n", " ")
    role = str(pyatspi.Role(int(node.getRole()))).removeprefix("ROLE_").lower()
    print(f"{app_name}\t{role}\t{name}")
    if depth > 20:
        return
    for child in node:
        if child is not None:
            walk(app_name, child, depth + 1)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else None
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or (wanted and app.name != wanted):
            continue
        walk(app.name, app)


if __name__ == "__main__":
    main()
