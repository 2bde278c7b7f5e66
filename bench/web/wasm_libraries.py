#!/usr/bin/env python3
"""The size of each library in a .wasm, from the program linked with a symbol map.

    wasm_libraries.py PROGRAM.wasm PROGRAM.js.symbols BUILD_DIR WEB_LIBS_PREFIX SYSROOT_LIBS

Each function body of the code section is given to the library whose archive defines the
function's name (llvm-nm); the game's own archives are grouped by their top folder. Prints one
line per library, largest first: name, gzip bytes of its function bodies taken together, raw
bytes. The data section (strings and tables of all libraries) and functions of no archive
(the linker's and the optimiser's own) get lines of their own.
"""
import gzip
import pathlib
import re
import subprocess
import sys

# The system libraries emcc links this program with, in its order.
SYSTEM_LIBRARIES = ["GL", "al", "html5", "stubs", "noexit", "c", "dlmalloc", "compiler_rt",
                    "c++", "c++abi", "sockets"]
THIRD_PARTY_NAMES = {"png16": "libpng", "z": "zlib", "sqlite3": "SQLite", "jpeg": "libjpeg"}


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    if data[:4] != b"\0asm":
        raise SystemExit("wasm_libraries: not a WebAssembly file")
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        yield kind, data[at:at + size]
        at += size


def imported_functions(payload):
    count, at = leb(payload, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(payload, at)
            at += length
        kind = payload[at]
        at += 1
        if kind == 0:
            functions += 1
            _, at = leb(payload, at)
        elif kind == 1:  # table: element type, limits
            at += 1
            flags, at = leb(payload, at + 0)
            _, at = leb(payload, at)
            if flags & 1:
                _, at = leb(payload, at)
        elif kind == 2:  # memory: limits
            flags, at = leb(payload, at)
            _, at = leb(payload, at)
            if flags & 1:
                _, at = leb(payload, at)
        elif kind == 3:  # global: type, mutability
            at += 2
        elif kind == 4:  # tag: attribute, type
            at += 1
            _, at = leb(payload, at)
    return functions


def function_bodies(payload):
    count, at = leb(payload, 0)
    for _ in range(count):
        size, start = leb(payload, at)
        yield payload[start:start + size]
        at = start + size


def unescape(name):
    return re.sub(r"\\([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), name)


def defined_functions(archive):
    listing = subprocess.run(["llvm-nm", "-C", "--defined-only", str(archive)],
                             capture_output=True, text=True, check=False).stdout
    for line in listing.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] in ("T", "t", "W", "w"):
            yield parts[2]


def archives(build_dir, web_libs, sysroot):
    """(label, archive) pairs, the game's own first: a name defined twice goes to the first."""
    build = pathlib.Path(build_dir)
    for archive in sorted(build.glob("**/lib*.a")):
        relative = archive.relative_to(build)
        if relative.parts[0] not in ("bench", "site", "CMakeFiles"):
            yield "own: " + relative.parts[0], archive
    for archive in sorted(build.glob("bench/symbols/**/*.o")) + sorted(
            build.glob("CMakeFiles/kestrova_symbols.dir/**/*.o")):
        yield "own: app", archive
    for archive in sorted(pathlib.Path(web_libs, "lib").glob("lib*.a")):
        if archive.is_symlink():  # another name of one that is listed
            continue
        name = archive.name[3:-2]
        yield THIRD_PARTY_NAMES.get(name, name), archive
    for name in SYSTEM_LIBRARIES:
        archive = pathlib.Path(sysroot, f"lib{name}.a")
        if archive.exists():
            yield "runtime: lib" + name, archive


def main():
    wasm, symbols, build_dir, web_libs, sysroot = sys.argv[1:6]
    data = pathlib.Path(wasm).read_bytes()
    names = {}
    for line in pathlib.Path(symbols).read_text().splitlines():
        index, _, name = line.partition(":")
        names[int(index)] = unescape(name)
    owner = {}
    for label, archive in archives(build_dir, web_libs, sysroot):
        for name in defined_functions(archive):
            owner.setdefault(name, label)
    imports = 0
    bodies = {}
    data_section = b""
    for kind, payload in sections(data):
        if kind == 2:
            imports = imported_functions(payload)
        elif kind == 10:
            if leb(payload, 0)[0] + imports != len(names):
                raise SystemExit("wasm_libraries: the symbol map is not of this .wasm")
            for i, body in enumerate(function_bodies(payload)):
                name = names.get(imports + i, "")
                label = owner.get(name) or owner.get(name.split(" ")[0]) or \
                    "other: the linker's own"
                bodies.setdefault(label, []).append(body)
        elif kind == 11:
            data_section = payload
    rows = [(label, len(gzip.compress(b"".join(parts))), sum(map(len, parts)))
            for label, parts in bodies.items()]
    rows.append(("data: strings and tables of all",
                 len(gzip.compress(data_section)), len(data_section)))
    rows.sort(key=lambda row: -row[1])
    print(f"whole\t{len(gzip.compress(data))}\t{len(data)}")
    for label, packed, raw in rows:
        print(f"{label}\t{packed}\t{raw}")


if __name__ == "__main__":
    main()
