#!/usr/bin/env python3
"""Lists the includes that go against the direction of the libraries, and the folders of src/ that
have grown past 25 source files.

A file may include the headers of its own library and of the libraries that its library links,
directly or through others. The libraries and their links are read from the CMakeLists.txt files
of src/: each quentara_subsystem() call makes <name> of its folder and <name>_ui of its ui/ folder,
and target_link_libraries() adds links. The build itself refuses such includes; this lists them
all at once, with the counts.

    tools/check_layers.py [source folder]

Exits with 1 when either count is above 0.
"""

import re
import sys
from pathlib import Path

MAX_SOURCES = 25

CALL = re.compile(r"\b(quentara_subsystem|quentara_plugin|target_link_libraries|add_executable|add_library)\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT"}


def read_libraries(src):
    """The library of each folder (relative to src) and the libraries each library links."""
    library_of = {}
    links = {}
    for cmake_file in sorted(src.rglob("CMakeLists.txt")):
        folder = cmake_file.parent.relative_to(src).as_posix()
        text = re.sub(r"#[^\n]*", "", cmake_file.read_text())
        for command, arguments in CALL.findall(text):
            words = arguments.split()
            if command == "quentara_subsystem":
                name, logic, ui, current = None, [], [], None
                for word in words:
                    if word in ("NAME", "LOGIC_LIBS", "UI_LIBS"):
                        current = word
                    elif current == "NAME":
                        name = word
                    elif current == "LOGIC_LIBS":
                        logic.append(word)
                    elif current == "UI_LIBS":
                        ui.append(word)
                library_of[folder] = name
                library_of[folder + "/ui"] = name + "_ui"
                links.setdefault(name, set()).update(logic)
                links.setdefault(name + "_ui", set()).update(ui + [name])
            elif command == "quentara_plugin":
                # A plug-in sees the headers of the libraries named after HEADERS_OF, and links none.
                name, headers, current = None, [], None
                for word in words:
                    if word in ("NAME", "SOURCES", "LIBS", "HEADERS_OF"):
                        current = word
                    elif current == "NAME":
                        name = "quentara_" + word
                    elif current == "HEADERS_OF":
                        headers.append(word)
                library_of[folder] = name
                links.setdefault(name, set()).update(headers)
            elif command in ("add_executable", "add_library"):
                library_of.setdefault(folder, words[0])
            else:
                links.setdefault(words[0], set()).update(w for w in words[1:] if w not in KEYWORDS)
    return library_of, links


def reachable(library, links):
    seen = set()
    stack = [library]
    while stack:
        for linked in links.get(stack.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                stack.append(linked)
    return seen


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    src = root / "src"
    library_of, links = read_libraries(src)

    violations = 0
    for source in sorted(p for p in src.rglob("*") if p.suffix in (".cpp", ".h")):
        folder = source.parent.relative_to(src).as_posix()
        own = library_of.get(folder)
        allowed = reachable(own, links) | {own}
        text = source.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            header = match.group(1)
            if (source.parent / header).exists() and "/" not in header:
                continue
            header_folder = header.rpartition("/")[0]
            other = library_of.get(header_folder)
            if other in allowed:
                continue
            line = text.count("\n", 0, match.start()) + 1
            where = f"{source.relative_to(root).as_posix()}:{line}"
            if other is None:
                print(f"{where}: includes {header}, which belongs to no library")
            else:
                print(f"{where}: includes {header} of {other}, which {own or folder} does not link")
            violations += 1
    print(f"include-direction violations: {violations}")

    crowded = 0
    for folder in sorted([src] + [p for p in src.rglob("*") if p.is_dir()]):
        count = len(list(folder.glob("*.cpp")))
        if count > MAX_SOURCES:
            print(f"{folder.relative_to(root).as_posix()}: {count} .cpp files")
            crowded += 1
    print(f"folders with more than {MAX_SOURCES} .cpp files: {crowded}")
    return 1 if violations or crowded else 0


if __name__ == "__main__":
    sys.exit(main())
